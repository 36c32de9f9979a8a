// The prefix table search and the analysis of prefixed words, over the
// direction's built PREFIX table and the real dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/prefixes.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

class PrefixTest : public WindowTest {
 protected:
  // The word at the start of the window "WORD" + rest, as the lexical phase
  // leaves it.
  bool Analyse(const char* word, const std::string& rest = " cat .") {
    PlaceWord(word, rest, text_);
    return AnalysePrefixedWord(engine_, text_, &entry_);
  }
  static std::string RowPrefix(int16_t row) { return PrefixOfRow(row); }

  char text_[128] = {};
  DictEntryRecord entry_;
};

struct Search {
  const char* word;
  const char* prefix;  // null: no row fits
};
const Search kSearches[] = {
    {"nonsmoker", "non"},    // the last member of "no" that fits
    {"non-smoker", "non-"},  // "non-" comes after "non" in the group
    {"notice", "no"},        // the head when no member fits
    {"rebuild", "re"},
    {"undo", "un"},
    {"underdog", "under"},   // "under" starts a group of its own after "un"
    {"xylophone", nullptr},
    {"", nullptr},
};

TEST_F(PrefixTest, FindsTheRowOfTheWord) {
  for (const Search& c : kSearches) {
    int16_t row = -1;
    const bool found = FindPrefixRow(engine_, c.word, &row);
    EXPECT_EQ(found, c.prefix != nullptr) << c.word;
    if (c.prefix != nullptr) EXPECT_EQ(RowPrefix(row), c.prefix) << c.word;
    else EXPECT_EQ(row, 38) << c.word;
  }
}

TEST_F(PrefixTest, StepsBackInsideAGroup) {
  int16_t row = -1;
  ASSERT_TRUE(FindPrefixRow(engine_, "non-smoker", &row));
  ASSERT_TRUE(FindPrefixRow(engine_, "non-smoker", &row));  // a member: the row before it
  EXPECT_EQ(RowPrefix(row), "non");
  ASSERT_TRUE(FindPrefixRowExact(engine_, "no", &row));
  EXPECT_FALSE(FindPrefixRow(engine_, "no", &row));  // a head
  EXPECT_EQ(row, 38);
  EXPECT_FALSE(FindPrefixRow(engine_, "no", &row));
}

TEST_F(PrefixTest, FindsAnExactRow) {
  int16_t row = -1;
  EXPECT_TRUE(FindPrefixRowExact(engine_, "re-", &row));
  EXPECT_EQ(RowPrefix(row), "re-");
  EXPECT_FALSE(FindPrefixRowExact(engine_, "rex", &row));
  EXPECT_FALSE(FindPrefixRowExact(engine_, "r", &row));
}

TEST_F(PrefixTest, verb_takes_re_and_noun_the_rendering) {
  ASSERT_TRUE(Analyse("reprint"));
  EXPECT_STREQ(entry_.translation, "reimprim#reimpresi#");  // impresión: stem "impresi"
  EXPECT_STREQ(entry_.headword, "reprint");
}

TEST_F(PrefixTest, vowel_before_a_spanish_r_doubles_it) {
  ASSERT_TRUE(Analyse("antired"));
  EXPECT_STREQ(entry_.translation, "antirroj#");
}

struct Refusal {
  const char* name;
  const char* word;
};
const Refusal kRefusals[] = {
    {"pro_before_a_capital", "proAmerican"},
    {"modal_stem", "remay"},
    {"stem_translated_as_nothing", "rezonil"},
    {"nothing_but_a_prefix", "anti"},
    {"short_word", "un"},
    {"no_row", "xylored"},
};

class RefusalTest : public PrefixTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, Refuses) { EXPECT_FALSE(Analyse(GetParam().word)); }

INSTANTIATE_TEST_SUITE_P(Cases, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefixTest, pro_before_a_lower_case_stem) {
  ASSERT_TRUE(Analyse("proamerican"));
  EXPECT_STREQ(entry_.translation, "proamerican#");
}

TEST_F(PrefixTest, phrase_of_the_stem_over_the_window) {
  ASSERT_TRUE(Analyse("rezorg", " in the box ."));
  EXPECT_GT(engine_->matchLength, 0);
  EXPECT_NE(std::string(engine_->lookupRecord.translation).find("caja"), std::string::npos)
      << engine_->lookupRecord.translation;
}

TEST_F(PrefixTest, no_phrase_with_bit_4) {
  engine_->compoundFlags = 4;
  EXPECT_FALSE(Analyse("rezorg", " in the box ."));  // "zorg" alone is no word
  EXPECT_EQ(engine_->compoundFlags, 4);
}

TEST_F(PrefixTest, source_text_of_the_token_is_kept) {
  ASSERT_TRUE(Analyse("antired"));
  ASSERT_EQ(Count(), 1);
  EXPECT_STREQ(Token(1)->sourceText, "antired");
}

}  // namespace
}  // namespace en_es
