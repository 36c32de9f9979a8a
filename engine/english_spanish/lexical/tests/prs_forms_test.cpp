// The P/R/S-coded forms over the real dictionary: which readings carry a
// stripped ending, the re-coding of the token made from one, and the check
// after a phrase match.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/prs_forms.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

// Tests three steps for words with a stripped ending: accepting a dictionary reading, re-coding
// the token made from it, and accepting a phrase that runs on in the window. The kind letter, 'P',
// 'R', 'S' or 'W', says which ending was taken off and decides the outcome in each step. Re-coding
// works on token 1, which must already be in the word list. The phrase check instead reads the
// window, the scan position and the quote state, and on success it moves the scan and may change
// the token class.
class PrsFormTest : public WindowTest {
 protected:
  // A fatal failure only leaves the function it occurs in, so the base set-up is wrapped to stop
  // here before engine_ is used.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    engine_->currentWord = 1;
  }
  // Token 1 made from the dictionary entry of word, the token class set.
  void Put(const char* word, char kind) {
    DictEntryRecord entry;
    LookupRecord phrase;
    int16_t length = 0, status = 0, dictNumber = -1, used = 0;
    int32_t result = 0;
    LookUpEntry(engine_, word, &entry, &phrase, &length, &status, &dictNumber, &used, 0, 0, &result);
    ASSERT_EQ(status, 1) << word;
    ASSERT_EQ(AddWordFromLookup(engine_, entry, 1), 1);
    // Set last, so the class is the one the test asked for, whatever the look-up and the store
    // leave there.
    engine_->tokenClass = kind;
  }
  // Tokens are numbered from 1, but the entries within them from 0. The forms come out in stored
  // order, and the expected lists are compared in that order.
  std::vector<int> Forms() const {
    std::vector<int> forms;
    const CToken* token = Token(1);
    for (int h = 0; h < token->Count(); ++h)
      for (int v = 0; v < token->GetAt(h)->Count(); ++v) forms.push_back(token->GetAt(h)->GetAt(v)->form);
    return forms;
  }
};

struct Recode {
  const char* name;
  const char* word;
  char kind;
  // These are indices 0, 3 and 4 of the code array.
  const char* letters;  // code positions 1, 4, 5
  std::vector<int> forms;
};

// For "boy", 'P' writes 'm' and 's' and moves form 1 to 2, whereas 'R' writes only the 's' and
// keeps form 1. "children" is already plural, so 'R' gives it the same "nms" as 'P' gives "boy".
// 'W' leaves "walk" at "v00" with form 1, and 'S' turns that into "v80" with form 10.
const Recode kRecodes[] = {
    {"plural_possessive_of_a_noun", "boy", 'P', "nms", {2}},
    {"possessive_of_a_noun_keeps_the_forms", "boy", 'R', "n0s", {1}},
    {"possessive_of_a_plural_noun", "children", 'R', "nms", {2}},
    {"s_form_of_a_verb", "walk", 'S', "v80", {10}},
    {"word_class_needs_nothing", "walk", 'W', "v00", {1}},
};

class RecodeTableTest : public PrsFormTest, public ::testing::WithParamInterface<Recode> {};

TEST_P(RecodeTableTest, Recodes) {
  const Recode& c = GetParam();
  Put(c.word, c.kind);
  EXPECT_EQ(RecodePrsForm(engine_, c.kind, c.word), 1);
  const CToken* token = Token(1);
  // The outer parentheses are needed: the preprocessor would otherwise split the macro argument at
  // the commas inside the braces.
  EXPECT_EQ((std::string{token->code[0], token->code[3], token->code[4]}), c.letters);
  EXPECT_EQ(Forms(), c.forms);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecodeTableTest, ::testing::ValuesIn(kRecodes),
                         [](const auto& info) { return std::string(info.param.name); });

// A verb cannot own anything, so the call still succeeds but gives up the dictionary reading: the
// first 27 code positions become blanks and the text is kept with its capital and its "'s".
TEST_F(PrsFormTest, possessive_of_a_verb_is_the_word_as_written) {
  Put("walk", 'R');
  EXPECT_EQ(RecodePrsForm(engine_, 'R', "Walk's"), 1);
  EXPECT_EQ(std::string(Token(1)->code, 27), std::string(27, ' '));
  EXPECT_EQ(Translation(1), "Walk's#");
}

TEST_F(PrsFormTest, pronominal_verb_forms_go_to_1010) {
  Put("walk", 'S');
  // The form is written by hand to reach the pronominal range. 1001 becomes 1010, just as 1
  // becomes 10 for an ordinary verb.
  Token(1)->GetVariant(0, 0)->form = 1001;
  EXPECT_EQ(RecodePrsForm(engine_, 'S', "walks"), 1);
  EXPECT_EQ(Forms(), std::vector<int>{1010});
}

TEST_F(PrsFormTest, closed_class_key_is_refused) {
  Put("the", 'R');
  EXPECT_EQ(RecodePrsForm(engine_, 'R', "the's"), 0);
}

struct Acceptance {
  const char* name;
  char kind;
  const char* code;
  int accepted;
};
// The second letter can decide: 'S' is accepted for "v0" but refused for the modal "v1", and "aN"
// takes a possessive as a noun does. In "n00m" the 'm' at position 4 makes the noun plural, so it
// refuses a further "s".
const Acceptance kAcceptances[] = {
    {"verb_takes_no_possessive", 'R', "v0", 0},
    {"participle_takes_no_possessive", 'P', "z0", 0},
    {"noun_takes_a_possessive", 'R', "n0", 1},
    {"noun_adjective_possessive", 'R', "aN", 1},
    {"modal_takes_no_s", 'S', "v1", 0},
    {"plural_noun_takes_no_s", 'S', "n00m", 0},
    {"verb_takes_an_s", 'S', "v0", 1},
    {"closed_class_refused", 'R', "t0", 0},
    {"no_ending_always_fits", ' ', "t0", 1},
};

class AcceptanceTableTest : public PrsFormTest, public ::testing::WithParamInterface<Acceptance> {};

TEST_P(AcceptanceTableTest, Accepts) {
  const Acceptance& c = GetParam();
  DictEntryRecord entry;
  std::memcpy(entry.code, engine_->workingCode, kCodeSize);
  // Only the letters of the case are copied, without a terminator, so the remaining positions keep
  // the engine's working defaults.
  std::memcpy(entry.code, c.code, std::strlen(c.code));
  EXPECT_EQ(AcceptPrsReading(engine_, c.kind, &entry), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptanceTableTest, ::testing::ValuesIn(kAcceptances),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrsFormTest, StubPrsPreCheckAnswersZero) { EXPECT_EQ(StubPrsPreCheck(engine_), 0); }

// The phrase "blue moon" matched after "blue" (scan position on the blank).
class PhraseMatchTest : public PrsFormTest {
 protected:
  // The record is filled again on each call because an accepted match writes into its code. The
  // length 4 is that of "blue", the part already scanned.
  int Match(const std::string& window) {
    SetWindow(window);
    engine_->scanPos = 4;
    engine_->tokenClass = 'W';
    std::strcpy(engine_->currentText, "blue");
    std::strcpy(engine_->tokenText, "blue");
    std::memcpy(record_.code, engine_->workingCode, kCodeSize);
    record_.code[0] = 'n';
    std::strcpy(record_.headword, "blue moon");
    std::strcpy(record_.translation, "luna azul#");
    record_.paradigms[0] = kFixedParadigm;
    record_.groupNumbers[0] = 1;
    int16_t length = 4;
    return AcceptPhraseMatch(engine_, &length, &record_);
  }
  LookupRecord record_;
};

// The phrase covers 0 to 8 and the apostrophe stands at 9, so the scan ends at 10. The plural
// possessive goes into the code and the token class, while the headword stays without the
// apostrophe.
TEST_F(PhraseMatchTest, plural_apostrophe_after_a_noun_phrase) {
  EXPECT_EQ(Match("blue moon' cat"), 1);
  EXPECT_EQ(engine_->tokenClass, 'P');
  EXPECT_EQ(engine_->scanPos, 10);
  EXPECT_EQ(record_.code[4], 's');
  EXPECT_EQ(record_.code[3], 'm');
  EXPECT_STREQ(record_.headword, "blue moon");
}

TEST_F(PhraseMatchTest, phrase_ending_at_a_blank) {
  EXPECT_EQ(Match("blue moon cat"), 1);
  EXPECT_EQ(engine_->tokenClass, 'W');
  EXPECT_EQ(engine_->scanPos, 9);
}

// The phrase must end where a word ends, and a singular noun phrase followed by "'s" is not taken
// here either. The window and scan position must be untouched, since the caller goes on from
// "blue" alone.
TEST_F(PhraseMatchTest, refusals_leave_the_window_as_it_was) {
  for (const char* window : {"blue moon's cat", "blue moonbeam", "blue moonx cat"}) {
    EXPECT_EQ(Match(window), 0) << window;
    EXPECT_EQ(std::string(engine_->window, std::strlen(window)), window);
    EXPECT_EQ(engine_->scanPos, 4) << window;
  }
}

TEST_F(PhraseMatchTest, closing_quote_is_written_only_when_accepted) {
  // A quotation opened with an apostrophe before the phrase.
  DictEntryRecord quote;
  ResetCurrentToken(engine_, "'");
  quote = engine_->entryRecords[0];
  quote.code[0] = '"';
  ASSERT_EQ(AddWordFromLookup(engine_, quote, 1), 1);
  engine_->currentWord = 3;
  // An odd parity means a quotation is open, so the apostrophe after the phrase can be its closing
  // mark and not a plural possessive.
  engine_->quoteParity = 1;
  DictEntryRecord article = quote;
  article.code[0] = 't';
  ASSERT_EQ(AddWordFromLookup(engine_, article, 2), 1);
  const std::string window = "' a blue moon' cat";
  SetWindow(window);
  // The scan stands on the blank after "blue", which fills 4 to 7. Tokens 1 and 2 are the quote
  // and the article, so the phrase would become token 3.
  engine_->scanPos = 8;
  std::memcpy(record_.code, engine_->workingCode, kCodeSize);
  record_.code[0] = 'v';  // a verb phrase after an article is refused
  int16_t length = 4;
  EXPECT_EQ(AcceptPhraseMatch(engine_, &length, &record_), 0);
  EXPECT_EQ(std::string(engine_->window, window.size()), window);
}

// With the scan at 0 and a length of 1, counting back to the start of the word gives -1, a place
// before the window. The match must still be accepted with the text unchanged, and the scan moves
// past the apostrophe at 1 to 2.
TEST_F(PhraseMatchTest, closing_quote_at_the_window_start_writes_nothing_before_it) {
  ResetCurrentToken(engine_, "'");
  DictEntryRecord quote = engine_->entryRecords[0];
  quote.code[0] = '"';
  ASSERT_EQ(AddWordFromLookup(engine_, quote, 1), 1);
  engine_->currentWord = 2;
  engine_->quoteParity = 1;
  SetWindow("x' y");
  engine_->scanPos = 0;
  std::memcpy(record_.code, engine_->workingCode, kCodeSize);
  record_.code[0] = 'n';
  int16_t length = 1;
  EXPECT_EQ(AcceptPhraseMatch(engine_, &length, &record_), 1);
  EXPECT_EQ(std::string(engine_->window, 4), "x' y");
  EXPECT_EQ(engine_->scanPos, 2);
}

}  // namespace
}  // namespace en_es
