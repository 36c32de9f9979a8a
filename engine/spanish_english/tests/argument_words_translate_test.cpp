// Argument words through the built module: the personal "a" before a
// verb's person object gets no English word, a bare noun after a negated
// "hay" takes "no", and counting pronouns stand alone as "many of them"
// while they stay determiners before a noun.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class ArgumentWordsTranslateTest : public CBuiltDirectionTest {};

struct Case {
  const char* source;
  const char* english;
};

TEST_F(ArgumentWordsTranslateTest, PersonalAGetsNoEnglishWord) {
  constexpr Case kCases[] = {
      {"Veo a su padre.", "I see his father."},
      {"Conozco a Juan.", "I know Juan."},
      {"Ayudo a los ni\xA4os.", "I help the children."},
      {"El perro ve a Juan.", "The dog sees Juan."},
      // Without the "a" the object is unchanged.
      {"Veo la casa.", "I see the house."},
  };
  for (const Case& c : kCases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

TEST_F(ArgumentWordsTranslateTest, NegatedHayBeforeABareNounTakesNo) {
  constexpr Case kCases[] = {
      {"No hay pan.", "There is no bread."},
      {"No hay agua en la casa.", "There is no water in the house."},
      // A noun with its article keeps "not".
      {"No hay un libro en la caja.", "There is not a book in the box."},
      {"Hay pan.", "There is bread."},
  };
  for (const Case& c : kCases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

TEST_F(ArgumentWordsTranslateTest, CountingPronounsStandAlone) {
  constexpr Case kCases[] = {
      {"Muchos vinieron.", "Many of them came."},
      {"Algunos comen pan.", "Some of them eat bread."},
      // "de" after the pronoun names the group itself.
      {"Muchos de ellos comen.", "Many of them eat."},
      {"Algunos de mis amigos duermen.", "Some of my friends sleep."},
      // Before a noun that can also be an adjective it stays a determiner.
      {"Muchos j\xA2venes comen.", "Many young people eat."},
      {"Algunos perros duermen.", "Some dogs sleep."},
  };
  for (const Case& c : kCases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

TEST_F(ArgumentWordsTranslateTest, PronounSubjectsGetNoSecondSubject) {
  constexpr Case kCases[] = {
      {"Uno de los perros come.", "One of the dogs eats."},
      {"Alguien come.", "Somebody eats."},
      {"Nadie come.", "Nobody eats."},
      {"Esto es bueno.", "This is good."},
      {"Todos comen.", "They all eat."},
  };
  for (const Case& c : kCases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
