// Words of an English prefix and a dictionary stem, through the lexical
// stage with the built dictionary and prefix table.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/constructions/prefixed_words.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "testing/lexicon.h"

namespace en_es {
namespace {

class PrefixedWordsTest : public WindowTest {};

TEST_F(PrefixedWordsTest, prefixed_words_take_the_translation_of_the_whole_word) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const struct {
    const char* text;
    int at;
    const char* translation;
  } kCases[] = {
      // "re": a verb takes "de nuevo" after it, a noun "nuevo" before it.
      {"They repaint the house .", 2, "nuev&pintura#pint&de nuevo#"},
      {"It was a rematch .", 4, "nuev&partido#coincid&de nuevo#"},
      // "non" written together keeps its blank; "ex-" joins with its hyphen
      // (the output puts the parts together: "ex-profesor").
      {"He is a nonsmoker .", 4, "no fumador#"},
      {"He is an ex-teacher .", 4, "ex -profesor#"},
      // "non-" with its hyphen: "no" joined to the stem as a compound.
      {"He is a non-smoker .", 4, "no fumador#"},
      // "no-" too keeps "no" a word of its own ("no-smoking" has an entry of
      // its own: de no fumadores).
      {"It is a no-parking area .", 4, "no parque#"},
      {"They saw the rehouses .", 4, "nuev&casa#"},
  };
  for (const auto& c : kCases) {
    Construct(c.text);
    ASSERT_GE(Count(), c.at) << c.text;
    EXPECT_EQ(Translation(c.at), c.translation) << c.text;
  }
}

TEST_F(PrefixedWordsTest, prefix_without_a_row_leaves_the_token) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  Construct("They paint the house .");
  const std::string before = Translation(2);
  EXPECT_FALSE(TranslatePrefixedWord(engine_, "zz", 2));
  EXPECT_EQ(Translation(2), before);
  EXPECT_TRUE(TranslatePrefixedWord(engine_, "re", 2));
  EXPECT_NE(Translation(2).find("de nuevo"), std::string::npos) << Translation(2);
}

// "nuev" agrees with the noun: a feminine plural variant gives form 4.
TEST_F(PrefixedWordsTest, re_before_a_feminine_plural_noun) {
  Construct("They saw the houses .");
  TranslationVariant* house = Token(4)->GetVariant(0, 0);
  ASSERT_NE(house, nullptr);
  house->form = 2;
  ASSERT_TRUE(TranslatePrefixedWord(engine_, "re", 4));
  const TranslationVariant* nuevo = Token(4)->GetVariant(0, 0);
  EXPECT_STREQ(nuevo->text, "nuev");
  EXPECT_EQ(nuevo->form, 4);
}

// An adjective translation beginning with "de " loses it before the prefix.
TEST_F(PrefixedWordsTest, adjective_de_goes_before_the_prefix) {
  Construct("The table is wooden .");
  Token(4)->SetTranslation(601, 1, "de madera");
  ASSERT_TRUE(TranslatePrefixedWord(engine_, "semi", 4));
  EXPECT_EQ(Translation(4), "semimadera#");
}

// A prefix that only begins a longer row ("qua" of "quasi") has no row.
TEST_F(PrefixedWordsTest, prefix_of_a_longer_row_has_no_row) {
  Construct("They paint the house .");
  const std::string before = Translation(2);
  for (const char* prefix : {"qua", "ov", "n"}) {
    EXPECT_FALSE(TranslatePrefixedWord(engine_, prefix, 2)) << prefix;
    EXPECT_EQ(Translation(2), before) << prefix;
  }
}

}  // namespace
}  // namespace en_es
