// Proper names through the module over the direction's dictionary and names
// table (BUILD/data/SE): a person's name, with or without a title, comes out
// as written and is not translated word by word.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class NamesTranslateTest : public CBuiltDirectionTest {};

TEST_F(NamesTranslateTest, NamesStayAsWritten) {
  struct Case {
    const char* source;
    const char* name;  // must appear in the English unchanged
  };
  const Case cases[] = {
      {"don Juan Garc\xA1" "a lleg\xA2.", "Juan Garc\xA1" "a"},
      {"don Pedro Garc\xA1" "a lleg\xA2.", "Pedro Garc\xA1" "a"},
      {"El presidente Pedro Garc\xA1" "a lleg\xA2.", "Pedro Garc\xA1" "a"},
      {"Ayer vi al se\xA4or Ruiz.", "Ruiz"},
      {"Vimos a Mar\xA1" "a L\xA2pez ayer.", "Mar\xA1" "a L\xA2pez"},
      {"Vivo en Buenos Aires.", "Buenos Aires"},
      {"Vimos a Pedro de la Vega ayer.", "Pedro de la Vega"},
  };
  for (const Case& c : cases) {
    const std::string english = Translate(c.source);
    EXPECT_NE(english.find(c.name), std::string::npos) << c.source << " gave " << english;
  }
}

// A name after "de" is the possessive of the noun before it, also past its
// adjectives when they are coordinated or stand in brackets (the bracketed
// insert then moves in front of the noun with the other adjectives).
TEST_F(NamesTranslateTest, NamePossessorGoesBeforeItsNounAndAdjectives) {
  const std::pair<const char*, const char*> cases[] = {
      {"El coche rojo de Juan es grande.", "Juan's red car is big."},
      {"El coche nuevo y rojo de Juan es grande.", "Juan's new and red car is big."},
      {"El coche (nuevo y rojo) de Juan es grande.", "Juan's (new and red) car is big."},
  };
  for (const auto& [source, english] : cases) EXPECT_EQ(Translate(source), english) << source;
}

// Place names of several words keep their capitals in the dictionary while
// the look-up lowers the words after the first.
TEST_F(NamesTranslateTest, PlaceNamesOfSeveralWordsAreTranslated) {
  struct Case {
    const char* source;
    const char* english;
  };
  const Case cases[] = {
      {"Vivo en Nueva York.", "New York"},
      {"Vivo en el Reino Unido.", "United Kingdom"},
      {"Vivo en Estados Unidos.", "United States"},
  };
  for (const Case& c : cases) {
    const std::string english = Translate(c.source);
    EXPECT_NE(english.find(c.english), std::string::npos) << c.source << " gave " << english;
  }
}

#else

TEST(NamesTranslateTest, NamesStayAsWritten) { GTEST_SKIP() << "the dictionary component is not part of this build"; }

#endif

}  // namespace

}  // namespace es_en
