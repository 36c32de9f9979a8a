// Quantifiers and "a pesar de" through the built module: an infinitive clause
// with its own subject opened by "a pesar de" reads "in spite of the fact
// that", and a quantifier before a noun stays its determiner even where the
// noun could be an adjective.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class QuantifierDataTranslateTest : public CBuiltDirectionTest {};

TEST_F(QuantifierDataTranslateTest, APesarDeOpensAClauseWithItsOwnSubject) {
  EXPECT_EQ(Translate("Salgo a pesar de llorar Ana."), "I go out in spite of the fact that Ana cries.");
  // Before a noun it stays the plain preposition.
  EXPECT_NE(Translate("Lo hizo a pesar de la lluvia.").find("in spite of the rain."), std::string::npos);
}

TEST_F(QuantifierDataTranslateTest, QuantifierBeforeANounStaysADeterminer) {
  struct Case {
    const char* source;
    const char* english;
  };
  constexpr Case kCases[] = {
      {"Tengo muchos libros.", "I have many books."},
      {"Muchos j\xA2venes comen.", "Many young people eat."},
      {"Varios amigos comen.", "Several friends eat."},
  };
  for (const Case& c : kCases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
