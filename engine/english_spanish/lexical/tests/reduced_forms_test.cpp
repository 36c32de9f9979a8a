// Reduced word forms over the real dictionary: the reduction rules and their
// follow-ups, the derivations by mark, the enumeration of the
// word-information service and the store of a word missing from the
// dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/reduced_forms.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

// Places one word at the start of a window and checks how it is found, reduced or stored as
// unknown. The look-up leaves its outcome in several places: the return value, readingMark for the
// kind of reduction, tokenClass, the current entry record and, on success, token 1.
// StoreUnknownWord later reads readingMark to choose the code of a word that was not found, so
// some tests set that mark by hand. Place must run before each look-up, because the functions read
// the word list, the window and the scan position together.
class ReducedFormTest : public WindowTest {
 protected:
  // The word at the start of a window "WORD cat .", as the lexical phase
  // leaves it: the scan position on the blank after it, token 1 its place.
  void Place(const char* word) {
    // The old list goes first, so that token 1 can only come from the look-up under test.
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    SetWindow(std::string(word) + " cat .");
    engine_->scanPos = static_cast<int16_t>(std::strlen(word));
    engine_->currentWord = 1;
    engine_->tokenClass = 'W';
    // The word is copied into a writable buffer because LookUpAtPosition writes the reduced word
    // back into it.
    std::strcpy(word_, word);
  }
  // The look-up then tries each candidate only as written (no ending tree),
  // so that a plural is found only through the reductions.
  void AsWritten() {
    engine_->wordInfoMode = 1;
    engine_->wordInfoType = 4;
  }
  // Headwords may be padded with blanks. For a text of blanks only the search gives npos, and npos
  // + 1 wraps to 0, so the result is empty.
  std::string Headword() const {
    std::string head = engine_->entryRecords[0].headword;
    return head.substr(0, head.find_last_not_of(' ') + 1);
  }

  char word_[128] = {};
};

struct Reduction {
  const char* name;
  const char* word;
  bool asWritten;
  int16_t result;
  // The mark names the rule that was tried, even if it failed: "zolise" ends with result 0 and
  // mark 'V'.
  char mark;
  char tokenClass;
  const char* headword;     // of the entry accepted; null: not compared
  const char* translation;  // of token 1; null: not compared
};

// "boys'" appears twice. Looked up only as written, the plural is missing and the reduction to
// "boy" gives 'P' for both mark and class; with the ending tree the plural is found at once, the
// mark stays blank and the class is 'R'. Mark and class can also differ within one row, as in
// "boys's", where the mark is 'R' but the class 'P'.
const Reduction kReductions[] = {
    {"short_word_is_never_reduced", "it", false, 0, ' ', 'W', "it", nullptr},
    {"two_letters", "ox", false, 0, ' ', 'W', "ox", nullptr},
    {"no_rule_no_look_up", "house", false, 0, ' ', 'W', "house", nullptr},
    {"plural_possessive_without_plural_entry", "boys'", true, 1, 'P', 'P', "boy", "chico#"},
    {"possessive_s", "boy's", false, 1, 'R', 'R', "boy", "chico#"},
    {"possessive_after_s_reads_the_window", "boys's", true, 1, 'R', 'P', "boy", nullptr},
    {"boxes_drops_es", "boxes'", true, 1, 'P', 'P', "box", "caja#"},
    {"ladies_gives_lady", "ladies'", true, 1, 'P', 'P', "lady", nullptr},
    {"doubled_letter_drops_one", "zoquizzes'", true, 1, 'P', 'P', "zoquiz", nullptr},
    {"final_apostrophe_on_a_found_plural", "boys'", false, 1, ' ', 'R', "boy", nullptr},
    {"ness_noun_of_an_adjective", "happiness", false, 1, 'X', 'W', "happy", nullptr},
    {"ness_off_in_word_information_mode", "happiness", true, 0, ' ', 'W', nullptr, nullptr},
    {"ise_spelling_of_a_verb", "realise", false, 1, 'V', 'W', "realize", nullptr},
    {"ise_spelling_of_a_noun_refused", "zolise", false, 0, 'V', 'W', nullptr, nullptr},
    {"ised_spelling_of_a_participle", "organised", false, 1, 'Z', 'W', "organized", nullptr},
    {"ising_spelling_of_a_gerund", "organising", false, 1, 'G', 'W', "organizing", nullptr},
    {"like_adjective_of_a_noun", "childlike", false, 1, 'L', 'W', "child", "parecid&a&un&ni\xA4o#"},
    {"like_after_an_adjective_refused", "quicklike", false, 0, 'L', 'W', nullptr, nullptr},
    {"ly_adverb", "quickly", false, 1, 'D', 'W', "quick", "r\xA0pidamente#"},
    {"ly_without_a_base", "happily", false, 0, 'D', 'W', nullptr, nullptr},
};

class ReductionTableTest : public ReducedFormTest, public ::testing::WithParamInterface<Reduction> {};

TEST_P(ReductionTableTest, Reduces) {
  const Reduction& c = GetParam();
  Place(c.word);
  if (c.asWritten) AsWritten();
  EXPECT_EQ(LookUpDictionaryAtPosition(engine_, word_, 0), c.result);
  EXPECT_EQ(engine_->readingMark, c.mark);
  EXPECT_EQ(engine_->tokenClass, c.tokenClass);
  if (c.headword != nullptr) {
    EXPECT_EQ(Headword(), c.headword);
  }
  if (c.translation != nullptr) {
    // Token 1 exists only if the entry was stored, so the count is checked before it is read.
    ASSERT_GE(Count(), 1);
    EXPECT_EQ(Translation(1), c.translation);
  }
  if (c.result == 0 && c.headword != nullptr) {
    // The current token is reset to the word.
    EXPECT_STREQ(engine_->entryRecords[0].translation, (std::string(c.word) + "#").c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReductionTableTest, ::testing::ValuesIn(kReductions),
                         [](const auto& info) { return std::string(info.param.name); });

// The table above accepts the same word with result 1; only singleWordMode differs here.
TEST_F(ReducedFormTest, ly_is_not_derived_in_the_known_word_check) {
  Place("quickly");
  engine_->singleWordMode = 1;
  EXPECT_EQ(LookUpDictionaryAtPosition(engine_, word_, 0), 0);
}

TEST_F(ReducedFormTest, enumeration_gives_each_longer_reduction_once) {
  Place("ladies'");
  AsWritten();
  int16_t stripped = 0;
  // "ladies'" has 7 letters and "lady" 4, so 3 are recorded as stripped.
  LookUpAtPosition(engine_, word_, &stripped, 0);
  EXPECT_STREQ(word_, "lady");
  EXPECT_EQ(stripped, 3);

  // The word must be written again because the first call replaced it with "lady". The count of 3
  // is kept on purpose: it goes in as the best so far, and since no reduction strips more, the
  // second call answers 0 and leaves it alone.
  std::strcpy(word_, "ladies'");
  EXPECT_EQ(LookUpAtPosition(engine_, word_, &stripped, 0), 0);
  EXPECT_EQ(stripped, 3);
}

// "realize" is as long as "realise", so nothing is stripped and the enumeration has nothing to
// report, although the normal look-up accepts that exchange.
TEST_F(ReducedFormTest, enumeration_never_takes_a_spelling_exchange) {
  Place("realise");
  int16_t stripped = 0;
  EXPECT_EQ(LookUpAtPosition(engine_, word_, &stripped, 0), 0);
  EXPECT_EQ(stripped, 0);
  EXPECT_STREQ(word_, "realise");
}

// "boy's" loses 2 characters to give "boy". The answer is 0 while the count is 2, so the count
// alone does not tell a caller that a reduction was accepted.
TEST_F(ReducedFormTest, enumeration_needs_more_than_the_minimal_extent) {
  Place("boy's");
  int16_t stripped = 0;
  EXPECT_EQ(LookUpAtPosition(engine_, word_, &stripped, 1), 0);
  EXPECT_EQ(stripped, 2);  // the best so far is recorded all the same
}

struct Unknown {
  const char* name;
  char mark;
  const char* head;  // positions 1, 4, 5
};
// Without a possessive the word gets no category at all. Either possessive makes it a noun, and
// for 'R' position 4 becomes 'e', unlike the '0' that a dictionary noun such as "boy" keeps.
const Unknown kUnknown[] = {
    {"no_possessive", ' ', "000"},
    {"possessive_s", 'R', "nes"},
    {"plural_possessive", 'P', "nms"},
};

class UnknownWordTest : public ReducedFormTest, public ::testing::WithParamInterface<Unknown> {};

TEST_P(UnknownWordTest, StoresALiteral) {
  const Unknown& c = GetParam();
  Place("blorfs");
  // Stands in for a look-up that failed after trying a possessive, since the mark is all that
  // StoreUnknownWord has to tell the three cases apart.
  engine_->readingMark = c.mark;
  StoreUnknownWord(engine_, "blorfs");
  ASSERT_EQ(Count(), 1);
  const CToken* token = Token(1);
  EXPECT_EQ((std::string{token->code[0], token->code[3], token->code[4]}), c.head);
  // A reset record holds '0' at this index, so the 'N' shows that the store wrote it.
  EXPECT_EQ(token->code[27], 'N');
  EXPECT_EQ(Translation(1), "blorfs#");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnknownWordTest, ::testing::ValuesIn(kUnknown),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReducedFormTest, unknown_possessive_keeps_the_source_of_a_found_token) {
  Place("blorf");
  DictEntryRecord record;
  ResetCurrentToken(engine_, "blorf");
  record = engine_->entryRecords[0];
  // A reset record carries -2 here. With 0 the token looks like one found in a dictionary, which
  // is the case this test needs.
  record.dictNumber = 0;
  ASSERT_EQ(AddWordFromLookup(engine_, record, 1), 1);
  Token(1)->dictNumber = 0;
  engine_->readingMark = 'R';
  StoreUnknownWord(engine_, "blorf");
  // The window holds plain "blorf", so the "'s" in the source text comes from the mark 'R' alone.
  EXPECT_STREQ(Token(1)->sourceText, "blorf's");
}

}  // namespace
}  // namespace en_es
