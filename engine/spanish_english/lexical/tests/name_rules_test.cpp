// The proper-name rule search over tokenised windows: which chains become one
// name word, and what the name word translates to.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/proper_names.h"
#include "engine/spanish_english/lexical/proper_names_internal.h"
#include "engine/spanish_english/lexical/tests/proper_names_fixture.h"

namespace es_en {

namespace {

using names_fixture::NamesTest;

// All translations of the first reading, joined by '|'.
std::string Translations(CEngine* e, int p) {
  std::string out;
  for (int t = 0; t < TranslationCountAt(e, static_cast<int16_t>(p), 0); ++t)
    out += (t > 0 ? "|" : "") + std::string(GetTranslationAt(e, static_cast<int16_t>(p), 0, static_cast<int16_t>(t))->text);
  return out;
}

struct Case {
  const char* window;
  const char* texts;         // word texts after the rules
  int position;              // the name word
  const char* translations;  // its translations
};

// clang-format off
const Case kChains[] = {
    // Given name and two surnames of the dictionary; the third capitalised
    // word is no third surname.
    {"vi a Juan L\xA2pez Maury Ruiz hoy .", "vi|a|Juan|Ruiz|hoy|.", 3, "Juan|L\xA2pez|Maury"},
    // Given name, the particle of a two-word table entry and a surname at once.
    {"vi a Pablo de la Ruiz hoy .", "vi|a|Pablo Ruiz|hoy|.", 3, "Pablo|de|la|Ruiz"},
    // "van der" in any case between two capitalised words; the first keeps its text.
    {"vi a Piet VAN der Berg hoy .", "vi|a|Piet|hoy|.", 3, "Piet|VAN|der|Berg"},
    // A bracketed year: the brackets go, the year keeps them in its text.
    {"vi a Juan Ruiz ( 1990 ) hoy .", "vi|a|Juan Ruiz|hoy|.", 3, "Juan|Ruiz|(1990)"},
    // An initial with its stop before a surname keeps its own text.
    {"vi a J . Ruiz hoy .", "vi|a|J. Ruiz|hoy|.", 3, "J.|Ruiz"},
    // "don" + given name + surname.
    {"vino don Juan Garc\xA1" "a .", "vino|don Juan Garc\xA1" "a|.", 2, "don|Juan|Garc\xA1" "a"},
};
// clang-format on

TEST_F(NamesTest, JoinsTheLongestChainIntoOneNameWord) {
  for (const Case& c : kChains) {
    Run(c.window);
    EXPECT_EQ(Texts(), c.texts) << c.window;
    EXPECT_EQ(Translations(e(), c.position), c.translations) << c.window;
  }
}

TEST_F(NamesTest, DonHeadsTheNameWithItsOwnCode) {
  Run("vino don Juan Garc\xA1" "a .");
  EXPECT_EQ(Code(2), NounStart() + 20);
  EXPECT_EQ(CodeAt(2, 8), 'n');
  EXPECT_EQ(CodeAt(2, 32), 'a');
  EXPECT_NE(Flags(2) & kNameHead, 0);
  EXPECT_EQ(GetHomonymAt(e(), 2, 0)->dictNumber, -3);
}

// A feminine title heads the name as "missis" with the code of the English
// titles (start + 3), as the title rules give it.
TEST_F(NamesTest, AbbreviatedTitleHeadsTheNameAsMissis) {
  Run("vino sra Garc\xA1" "a .");
  ASSERT_EQ(Texts(), "vino|sra Garc\xA1" "a|.");
  EXPECT_EQ(Translations(e(), 2), "missis|Garc\xA1" "a");
  EXPECT_EQ(Code(2), NounStart() + 3);
}

TEST_F(NamesTest, TwoTitlesWhoseSecondAgreesAsAdjectiveMakeNoName) {
  Run("el presidente presidente habla .");
  EXPECT_EQ(Count(), 5);
}

TEST_F(NamesTest, StopBeforeLowerCaseWordIsNoSurname) {
  Run("vi a Juan . hoy .");
  EXPECT_EQ(Texts(), "vi|a|Juan|.|hoy|.");
}

TEST_F(NamesTest, SearchPrefersTheFirstChildOnATie) {
  // "Ruiz", a table name the dictionary lacks, reads as a second given name
  // ("N2") and as a surname ("N0"); both chains end at the same word, and
  // "N2", tried first, wins.
  Tokenize("vi a Juan Ruiz hoy .");
  e()->wordCount = 1;
  LookUpNameRuns(e());
  GiveTableNameReadings(e());
  std::string trace;
  const NameMatchState chain = SearchNameRulesFrom(e(), 3, &trace);
  EXPECT_EQ(chain.position, 5);
  EXPECT_EQ(chain.path, "fN1 fN2 ");
}

TEST(RomanNumeral, RefusesIlAndLowerCase) {
  struct RomanCase {
    const char* text;
    bool roman;
  };
  const RomanCase cases[] = {{"II", true}, {"XIV", true}, {"IL", false}, {"Il", false},
                             {"ILL", false}, {"ii", false}, {"", false}, {"IC", false}};
  for (const RomanCase& c : cases) EXPECT_EQ(IsRomanNumeralWord(nullptr, c.text), c.roman) << c.text;
}

TEST_F(NamesTest, RomanNumeralAfterANameJoinsIt) {
  Run("vino Juan Carlos II hoy .");
  EXPECT_EQ(Translations(e(), 2), "Juan|Carlos|II");
}

}  // namespace

}  // namespace es_en
