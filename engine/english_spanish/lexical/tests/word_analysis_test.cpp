// The analysis of one word with its case variants and endings, and of a
// word that begins a phrase in the window, over the real dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "engine/english_spanish/lexical/word_analysis.h"

namespace en_es {
namespace {

// Place puts the word into text_ and the window, the analysis fills entry_, and the tests then
// check entry_ and the engine's state. With the default rest, Place("boxes") gives the window
// "boxes cat ." and scan position 5.
class WordAnalysisTest : public WindowTest {
 protected:
  // The word at the start of the window "WORD" + rest, the scan position on
  // the blank after it, token 1 the current token.
  void Place(const char* word, const std::string& rest = " cat .") { PlaceWord(word, rest, text_); }
  // The headword without its trailing blanks. For a headword of blanks alone npos + 1 wraps to 0,
  // which gives an empty string.
  std::string Head() const {
    std::string head = entry_.headword;
    return head.substr(0, head.find_last_not_of(' ') + 1);
  }

  char text_[128] = {};
  DictEntryRecord entry_;
};

struct Word {
  const char* name;
  const char* text;
  int result;
  char caseLetter;
  char tokenClass;
  const char* letters;  // code positions 1, 4, 5; null: not compared
  int form;             // of the first variant; 0: not compared
};

// Several rows come in pairs that mark a border: "zorbr." is found as an abbreviation while "cat."
// gives 0, and "boxes" is taken as a plural while "walks" is not.
const Word kWords[] = {
    {"plural_of_a_noun", "boxes", 6, ' ', 'W', "nm0", 2},
    {"plural_of_a_verb_is_not_taken", "walks", 0, ' ', 'W', nullptr, 0},
    {"possessive_of_a_name_like_noun", "John's", 6, 'L', 'W', "n0s", 0},
    {"possessive_of_a_plural_noun", "children's", 6, ' ', 'W', "nms", 0},
    {"abbreviation_without_its_period", "zorbr.", 1, ' ', 'W', "n00", 0},
    {"period_of_an_ordinary_word", "cat.", 0, ' ', 'W', nullptr, 0},
    {"year", "1990", 1, ' ', 'H', nullptr, 0},
    {"decimal_comma", "3,5", 1, ' ', 'H', nullptr, 0},
    {"thousands_point", "2.000", 1, ' ', 'H', nullptr, 0},
    {"ordinal", "1st", 1, ' ', 'H', nullptr, 0},
    {"number_with_unit", "10kg", 1, ' ', 'H', nullptr, 0},
    {"capitals_found_in_lower_case", "ZQA", 1, 'C', 'W', nullptr, 0},
    {"capital_found_in_lower_case", "Zembla", 1, 'L', 'W', nullptr, 0},
    {"hyphens_read_as_blanks", "zorg-in-the-box", 1, ' ', 'W', "n00", 0},
    {"reduced_form", "childlike", 5, ' ', 'W', "a00", 0},
};

class WordTableTest : public WordAnalysisTest, public ::testing::WithParamInterface<Word> {};

// The text must come back as it was written even when the entry was found in another case or with
// blanks for hyphens. Place sets the case letter to a blank, so an 'L' or 'C' here comes from the
// analysis.
TEST_P(WordTableTest, AnalysesTheWord) {
  const Word& c = GetParam();
  Place(c.text);
  EXPECT_EQ(AnalyseSingleWord(engine_, text_, &entry_, 1), c.result);
  EXPECT_STREQ(text_, c.text);
  EXPECT_EQ(engine_->tokenCase, c.caseLetter);
  EXPECT_EQ(engine_->tokenClass, c.tokenClass);
  // Three single code letters are put side by side: "nms" for "children's" means 'n' at index 0,
  // 'm' at 3 and 's' at 4.
  if (c.letters != nullptr) {
    EXPECT_EQ((std::string{entry_.code[0], entry_.code[3], entry_.code[4]}), c.letters);
  }
  if (c.form != 0) {
    EXPECT_EQ(entry_.forms[0], c.form);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WordTableTest, ::testing::ValuesIn(kWords),
                         [](const auto& info) { return std::string(info.param.name); });

// The scan position starts at 3, after "New", and ends at 8, on the blank after "York".
TEST_F(WordAnalysisTest, phrase_moves_the_scan_position_to_its_end) {
  Place("New", " York is big");
  EXPECT_EQ(AnalysePhraseOrWord(engine_, text_, &entry_, 1), 1);
  EXPECT_EQ(engine_->scanPos, 8);
}

// "New York" matches the first letters of "New Yorker" too, so the phrase must be given up and the
// entry for "new" used.
TEST_F(WordAnalysisTest, phrase_ending_inside_a_word_is_refused) {
  Place("New", " Yorker is big");
  AnalysePhraseOrWord(engine_, text_, &entry_, 1);
  EXPECT_EQ(engine_->scanPos, 3);
  EXPECT_EQ(Head(), "new");
}

// The same window as in the phrase test, but with the flag set the position stays at 3. The flag
// itself must survive the call.
TEST_F(WordAnalysisTest, single_words_only_with_bit_4) {
  Place("New", " York is big");
  engine_->compoundFlags = 4;
  AnalyseWord(engine_, text_, &entry_, 1);
  EXPECT_EQ(engine_->scanPos, 3);
  EXPECT_EQ(engine_->compoundFlags, 4);
}

// The translation keeps "rezor" and puts "caja" for "box".
TEST_F(WordAnalysisTest, word_analysis_falls_back_to_the_prefixes) {
  Place("rezorbox");
  engine_->compoundFlags = 4;
  EXPECT_EQ(AnalyseWord(engine_, text_, &entry_, 1), 1);
  EXPECT_EQ(engine_->tokenClass, 'W');
  EXPECT_STREQ(entry_.translation, "rezorcaja#");
}

// The result is 0, yet a token is stored whose translation is the word itself.
TEST_F(WordAnalysisTest, unknown_word_keeps_its_literal) {
  Place("blorfs");
  EXPECT_EQ(AnalyseWord(engine_, text_, &entry_, 1), 0);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Translation(1), "blorfs#");
}

}  // namespace
}  // namespace en_es
