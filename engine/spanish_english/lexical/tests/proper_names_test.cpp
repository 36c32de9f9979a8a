// Proper names over tokenised windows: the names-table runs, table units,
// title rules, name readings and the case class.
#include "engine/spanish_english/lexical/proper_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/cstr.h"
#include "engine/core/names_table.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/engine_utils.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/tests/proper_names_fixture.h"

namespace es_en {

namespace {

using names_fixture::NamesTest;

TEST_F(NamesTest, LongestTableRunWinsAndTheRestIsLookedUpFromItsOwnStart) {
  Run("vino Juan Carlos Primero Garc\xA1" "a Ruiz .", /*rules=*/false);
  // "Juan Carlos Primero" (three words) wins over "Juan"; "García" and "Ruiz"
  // are found again from their own start.
  for (int p = 2; p <= 4; ++p) {
    EXPECT_EQ(Flags(p) & (kNameInTable | kNameInMultiWordMatch), kNameInTable | kNameInMultiWordMatch) << p;
    EXPECT_EQ(Word(p)->nameProps[1], kNameGiven) << p;
  }
  EXPECT_EQ(Flags(4) & kNameLastOfMatch, kNameLastOfMatch);
  EXPECT_EQ(Flags(5) & (kNameInTable | kNameInMultiWordMatch), kNameInTable);
  EXPECT_EQ(Word(5)->nameProps[1], kNameSurname);
  EXPECT_EQ(Flags(6) & kNameInTable, kNameInTable);
  EXPECT_EQ(Flags(1) & kNameInTable, 0);
  for (int p = 1; p <= Count(); ++p) EXPECT_NE(Flags(p) & kNameLookedUp, 0) << p;
}

TEST_F(NamesTest, RunInAnotherLetterCaseCarriesTheCaseBitOnAllItsWords) {
  Run("vino JUAN CARLOS PRIMERO .", false);
  for (int p = 2; p <= 4; ++p) EXPECT_EQ(Flags(p) & (kNameCaseDiffers | kNameInTable), kNameCaseDiffers | kNameInTable);
  Run("vino Juan Carlos Primero .", false);
  for (int p = 2; p <= 4; ++p) EXPECT_EQ(Flags(p) & kNameCaseDiffers, 0);
}

TEST_F(NamesTest, UnitWithOwnWordsBecomesOneWordSpanningAllItsWords) {
  Run("en Buenos Aires hay sol .", false);
  ASSERT_EQ(Texts(), "en|Buenos|hay|sol|.");
  EXPECT_EQ(Translation(2, 0), "Buenos");
  EXPECT_EQ(Translation(2, 1), "Aires");
  EXPECT_EQ(Code(2), kFixedTextCode);
  EXPECT_NE(Flags(2) & kNameHead, 0);
  EXPECT_EQ(Span(2), std::make_pair(3, 12));
}

// Without the own-words bit the unit would have lost its text; it is
// rendered from its words as well.
TEST_F(NamesTest, keeps_unit_text_without_own_words_bit) {
  Run("en Tierra Santa hay sol .", false);
  ASSERT_EQ(Texts(), "en|Tierra|hay|sol|.");
  EXPECT_EQ(Translation(2, 0), "Tierra");
  EXPECT_EQ(Translation(2, 1), "Santa");
  EXPECT_EQ(Span(2), std::make_pair(3, 12));
}

TEST_F(NamesTest, SpanishTitleBeforeTitleNounTranslatesAsEnglishTitle) {
  struct Case {
    const char* window;
    const char* english;
  };
  const Case cases[] = {{"el se\xA4or presidente habla .", "mister"},
                        {"la se\xA4ora presidente habla .", "missis"},
                        {"la se\xA4orita presidente habla .", "miss"}};
  for (const Case& c : cases) {
    Run(c.window, false);
    EXPECT_EQ(Translation(2), c.english) << c.window;
    EXPECT_EQ(Code(2), NounStart() + 3) << c.window;
  }
}

TEST_F(NamesTest, AbbreviatedTitleKeepsItsFullStop) {
  Run("vino Sr . Garc\xA1" "a hoy .", false);
  ASSERT_EQ(Texts(), "vino|sr|Garc\xA1" "a|hoy|.");
  EXPECT_EQ(Translation(2), "Mr.");
  EXPECT_EQ(Code(2), kFixedTextCode);
  // Before a lower-case word the stop stays a word.
  Run("vino sr . hoy .", false);
  EXPECT_EQ(Texts(), "vino|sr|.|hoy|.");
}

TEST_F(NamesTest, NameReadingParadigmFollowsTheLastLetterAndTheGender) {
  struct Case {
    const char* window;
    int position;
    int paradigmByte;
  };
  // Pablo: vowel; Isabel: consonant, feminine; Maury: Y counts as a vowel;
  // Ruiz: consonant.
  const Case cases[] = {{"vi a Pablo .", 3, 41}, {"vi a Isabel .", 3, 142}, {"vi a Maury .", 3, 41},
                        {"vi a Ruiz .", 3, 42}};
  for (const Case& c : cases) {
    Run(c.window, false);
    MakeNameReading(e(), static_cast<int16_t>(c.position));
    EXPECT_EQ(static_cast<uint8_t>(CodeAt(c.position, 3)), c.paradigmByte) << c.window;
    EXPECT_EQ(CodeAt(c.position, 0), 'n');
    EXPECT_EQ(CodeAt(c.position, 32), 'a');
    EXPECT_EQ(Code(c.position), NounStart() + 21);
    EXPECT_EQ(Translation(c.position), std::string(c.window).substr(5, std::string(c.window).size() - 7));
  }
  // Read as unsigned: the feminine paradigm byte is above 127.
  Run("vi a Isabel .", false);
  MakeNameReading(e(), 3);
  EXPECT_EQ(GetCodeOfClassAt(e(), 3, 'n', 3), 142);
}

TEST_F(NamesTest, DonGetsItsOwnParadigmCode) {
  Run("don Pablo .", false);
  EXPECT_EQ(GetNameParadigm(e(), 1), NounStart() + 20);
  EXPECT_EQ(GetNameParadigm(e(), 2), NounStart() + 21);
  EXPECT_EQ(GetNameFlagsAt(e(), 9), 0);
  EXPECT_EQ(GetNameClassBitsAt(e(), 0), 0);
}

// A capitalised table name is read as the name before the dictionary's
// common word; written small, or at a sentence start before a word that
// cannot be a name's, the common word stays.
TEST_F(NamesTest, CapitalisedTableNameIsReadAsTheNameFirst) {
  const struct {
    const char* text;
    int position;
    const char* english;
  } kCases[] = {
      {"vi a Sol hoy .", 3, "Sol"}, {"vi a sol hoy .", 3, "sun"},   {"Sol habla .", 1, "Sol"},
      {"hoy . Sol habla .", 3, "Sol"}, {"vi a L\xA2pez .", 3, "L\xA2pez"},
  };
  for (const auto& c : kCases) {
    Run(c.text, false);
    EXPECT_EQ(Translation(c.position, 0), c.english) << c.text;
  }
}

TEST(CaseClass, ClassifiesByCapitals) {
  struct Case {
    const char* text;
    char expected;
  };
  const Case cases[] = {{"A", 'L'},  {"AB", 'C'}, {"GARC\x90" "A", 'C'}, {"Ab", 'L'}, {"AbC", 'L'},
                        {"aB", ' '}, {"1A", ' '}, {"", ' '}};
  for (const Case& c : cases) EXPECT_EQ(GetCaseClass(CStr(c.text), 0), c.expected) << c.text;
}

TEST_F(NamesTest, CopyWordCaseTakesTheSpanishCase) {
  Run("vi a PABLO y Ruiz .", false);
  char upper[] = "paul";
  CopyWordCase(e(), 3, upper);
  EXPECT_STREQ(upper, "PAUL");
  char capital[] = "rUIZ";
  CopyWordCase(e(), 5, capital);
  EXPECT_STREQ(capital, "Ruiz");
  char plain[] = "Vi";
  CopyWordCase(e(), 1, plain);
  EXPECT_STREQ(plain, "Vi");
}

TEST_F(NamesTest, NothingHappensAwayFromTheFirstWord) {
  Tokenize("vino Juan Carlos Primero .");
  e()->wordCount = 2;
  ApplyProperNameRules(e());
  EXPECT_EQ(Flags(2), 0);
  EXPECT_EQ(Count(), 5);
}

}  // namespace

}  // namespace es_en
