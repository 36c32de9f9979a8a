// Compound nouns of the dictionary taken apart into their words.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/se_dictionary_fixture.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/transfer/compound_nouns.h"

namespace es_en {

namespace transfer_test {
namespace {

#if defined(ZELVOLDB_MODULE)

// Takes compounds that the dictionary holds as one word apart again, noun with adjective and noun
// "de" noun, and checks the words, translations and codes that result. Tokenize fills the word
// list, a split function inserts the new words into it, and the tests read them by position,
// counted from 1. For "de" compounds SplitDeCompoundText cuts the text into head and tail, which
// SplitDeCompound then takes to rebuild the words.
class CompoundNounsTest : public DictionaryTest {
 protected:
  const TranslationVariant* First(int pos) { return GetTranslationAt(e(), static_cast<int16_t>(pos), 0, 0); }
};

TEST_F(CompoundNounsTest, agua_dulce_splits_into_noun_and_modifier) {
  Tokenize("agua dulce");
  ASSERT_EQ(e()->wordList->Count(), 1);
  ASSERT_EQ(SplitNounAdjectiveCompound(e(), 1), 1);
  ASSERT_EQ(e()->wordList->Count(), 2);
  EXPECT_EQ(EnglishOfWords(1, 1), "water");
  EXPECT_EQ(EnglishOfWords(2, 2), "fresh");
  // The modifier's code is an offset from header entry 16, while the noun after "de" further down
  // is offset from entry 15.
  EXPECT_EQ(First(2)->code, g_flexHeader[16] + 20);
  EXPECT_EQ(First(2)->form, 1);
  EXPECT_TRUE(IsAdjectiveAt(e(), 2));
  EXPECT_EQ(GetCode350At(e(), 1), '0');
}

// A compound that can be plural widens the plural of the noun, of its
// modifier and of the word at p + 3.
TEST_F(CompoundNounsTest, plural_compound_widens_the_plural_at_p_p1_and_p3) {
  Tokenize("agua dulce con pan");
  ASSERT_EQ(e()->wordList->Count(), 3);
  // This must come before the split, which carries the plural over from the compound. The two
  // asserts after it fix the start: plural at 1, none at 3.
  AllowPluralAt(e(), 1);  // the compound as a plural one
  ASSERT_NE(CanBePluralAt(e(), 1, 'n'), 0);
  ASSERT_EQ(CanBePluralAt(e(), 3, 'n'), 0);
  ASSERT_EQ(SplitNounAdjectiveCompound(e(), 1), 1);
  // One word was inserted, so "pan" has moved from 3 to 4, which is p + 3 for p = 1.
  ASSERT_EQ(e()->wordList->Count(), 4);
  EXPECT_NE(CanBePluralAt(e(), 1, 'n'), 0);
  EXPECT_NE(CanBePluralAt(e(), 4, 'n'), 0);  // "pan", three after the noun
}

TEST_F(CompoundNounsTest, a_of_b_compound_shares_its_translation) {
  Tokenize("taza de caf\x82");
  ASSERT_EQ(e()->wordList->Count(), 1);
  char head[128], tail[128];
  ASSERT_EQ(SplitDeCompoundText(e(), 1, head, tail), 1);
  EXPECT_STREQ(head, "taza");
  EXPECT_STREQ(tail, "caf\x82");
  ASSERT_EQ(SplitDeCompound(e(), 1, head, tail), 1);
  ASSERT_EQ(e()->wordList->Count(), 3);
  EXPECT_EQ(EnglishOfWords(1, 1), "cup");
  EXPECT_TRUE(IsPrepositionAt(e(), 2));
  EXPECT_EQ(EnglishOfWords(3, 3), "coffee");
  EXPECT_EQ(First(3)->code, g_flexHeader[15] + 1);
  EXPECT_EQ(First(3)->form, 1);
}

TEST_F(CompoundNounsTest, compound_whose_tail_cannot_be_read_stays_whole) {
  Tokenize("taza de caf\x82");
  ASSERT_EQ(e()->wordList->Count(), 1);
  const std::string before = English(GetWordAt(e(), 1));
  // Head and tail come from the caller, so a tail that does not belong to the word can be passed
  // to make the split fail.
  EXPECT_EQ(SplitDeCompound(e(), 1, "taza", "zzqxw"), 0);
  ASSERT_EQ(e()->wordList->Count(), 1);  // no inserted word remains
  EXPECT_EQ(English(GetWordAt(e(), 1)), before);
  Tokenize("casa");  // several readings: never rebuilt
  ASSERT_GT(GetWordAt(e(), 1)->homonyms.Count(), 1);
  EXPECT_EQ(SplitDeCompound(e(), 1, "casa", "caf\x82"), 0);
  EXPECT_EQ(e()->wordList->Count(), 1);
}

TEST_F(CompoundNounsTest, de_needs_a_blank_after_it) {
  Tokenize("casa");
  char head[128], tail[128];
  // In the first two texts "de" runs on into "dental" and "del". The third has the blank, but a
  // single letter behind it, and is refused as well.
  for (const char* text : {"pasta dental fuerte", "casa del pueblo", "casa de a"}) {
    // Replaces the text in place; the readings are still those of "casa".
    std::strcpy(GetWordAt(e(), 1)->text, text);
    EXPECT_EQ(SplitDeCompoundText(e(), 1, head, tail), 0) << text;
  }
}

#endif

}  // namespace
}  // namespace transfer_test

}  // namespace es_en
