// The word scan, blanks, the current entry record and the possessive "'s"
// behind a stored span, without a dictionary.
#include "engine/english_spanish/lexical/pre_analysis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

// Runs the scan and token-record functions on one test engine. Most tests put text into the
// engine's window, call a function at a chosen position, and check both its out-parameters and
// what it left in the engine. The scan can change the window itself, so later positions and the
// window length are checked as well. Tests that need earlier tokens build a word list and set
// currentWord to the place of the new word before the call.
class PreAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(engine_, nullptr); }
  // The word list is a raw pointer that tests replace by hand. Deleting null is harmless for tests
  // that made none, and the pointer is cleared so that nothing run later finds a dangling one.
  void TearDown() override {
    delete engine_->wordList;
    engine_->wordList = nullptr;
  }

  void SetWindow(const std::string& text) { FillWindow(engine_.get(), text); }

  // Results of one scan. The '?' and -1 that ScanAt puts in beforehand are values no case expects,
  // so a result the scan never wrote shows up as a failure.
  struct Scan {
    std::string word;
    char kind;
    int16_t length;
    int16_t position;
  };
  // The position goes in as the start and comes back as the place where the scan stopped, so a
  // test can feed it to SkipBlanks to reach the next word.
  Scan ScanAt(int16_t position) {
    char word[kTokenTextSize] = {};
    Scan scan{"", '?', -1, position};
    ScanNextWord(engine_.get(), word, &scan.kind, &scan.length, &scan.position);
    scan.word = word;
    return scan;
  }

  EnginePtr engine_ = MakeTestEngine();
};

// Digits with '$' or '.' give 'H' ("$5", "3.5"), while a digit beside letters gives 'N' ("3rd").
// Replacements are one character for one: "a#b" becomes "a*b" and "&&" becomes "**", which is why
// length and end position can be compared with the length of the original text.
TEST_F(PreAnalysisTest, KindsOfWords) {
  struct Case {
    const char* text;
    char kind;
    const char* word;
  } cases[] = {
      {"don't", 'W', "don't"}, {"3rd", 'N', "3rd"},     {"42", 'H', "42"},       {"$5", 'H', "$5"},
      {"a-b", 'W', "a-b"},     {"-ing", 'W', "-ing"},   {"caf\x82", 'N', "caf\x82"}, {"(", 'Z', "("},
      {"\"", 'Z', "\""},       {"a+b", 'N', "a+b"},     {"3.5", 'H', "3.5"},     {"&", 'Z', "&"},
      {"&&", 'Z', "**"},       {"a#b", 'N', "a*b"},     {"x\x01y", 'G', "x\x01y"},
  };
  for (const Case& c : cases) {
    SetWindow(c.text);
    const Scan scan = ScanAt(0);
    EXPECT_EQ(scan.kind, c.kind) << c.text;
    EXPECT_EQ(scan.word, c.word) << c.text;
    EXPECT_EQ(scan.length, static_cast<int16_t>(std::strlen(c.text))) << c.text;
    EXPECT_EQ(scan.position, scan.length) << c.text;
    EXPECT_STREQ(engine_->scannedWord, c.word) << c.text;
  }
}

// The two blanks put the word at 2, the CP850 byte at 4 and the next blank at 6, where the scan
// must stop.
TEST_F(PreAnalysisTest, ScanStopsOnBlankAndRewritesCp850Apostrophe) {
  SetWindow("  it\xC2s ok");
  Scan scan = ScanAt(SkipBlanks(engine_.get(), 0));
  EXPECT_EQ(scan.word, "it's");
  EXPECT_EQ(scan.kind, 'W');
  EXPECT_EQ(scan.position, 6);
  // The apostrophe is replaced in the window too, not just in the returned word, so later reads of
  // the same text see the plain character.
  EXPECT_EQ(engine_->window[4], '\'');
  scan = ScanAt(SkipBlanks(engine_.get(), scan.position));
  EXPECT_EQ(scan.word, "ok");
}

// The window starts with 130 + 2 = 132 characters. The cut after 126 letters inserts a blank at
// index 126, which makes 133, and the remaining 130 - 126 = 4 letters are scanned as a word of
// their own. The cut word gets kind '0', its rest the normal 'W'.
TEST_F(PreAnalysisTest, LongWordIsCutWithAnInsertedBlank) {
  const std::string letters(130, 'a');
  SetWindow(letters + " b");
  Scan scan = ScanAt(0);
  EXPECT_EQ(scan.word, std::string(126, 'a'));
  EXPECT_EQ(scan.kind, '0');
  EXPECT_EQ(scan.position, 126);
  EXPECT_EQ(engine_->windowLength, 133);
  EXPECT_EQ(engine_->window[126], ' ');
  scan = ScanAt(SkipBlanks(engine_.get(), scan.position));
  EXPECT_EQ(scan.word, "aaaa");
  EXPECT_EQ(scan.kind, 'W');
}

TEST_F(PreAnalysisTest, LongWordWithoutRoomIsKeptAndItsRestDropped) {
  // The maps cover kWordInfoPositions positions: a full window has no room.
  std::string text(kWordInfoPositions - 130, 'b');
  // The filler, one blank and 129 letters add up to exactly kWordInfoPositions, so not even one
  // blank can be inserted.
  text += " " + std::string(129, 'a');
  SetWindow(text);
  const int16_t start = static_cast<int16_t>(text.size() - 129);
  const Scan scan = ScanAt(start);
  EXPECT_EQ(scan.word, std::string(126, 'a'));
  EXPECT_EQ(scan.kind, '0');
  EXPECT_EQ(engine_->windowLength, static_cast<int16_t>(text.size()));
  // Three of the 129 letters are lost. The position goes to the end of the window, not to 126
  // letters after the start, so the next scan does not pick up those three as a word.
  EXPECT_EQ(scan.position, engine_->windowLength);
}

// 120 letters and the 7 characters of the placeholder make 127, one more than the 126 a word may
// hold. The cut then falls before the placeholder at 120 and not at 126, which would tear it
// apart.
TEST_F(PreAnalysisTest, GluedPlaceholderIsSplitOffWhenTheWordWouldPassTheLimit) {
  const std::string head(120, 'a');
  SetWindow(head + "AZJQ12X");
  const Scan scan = ScanAt(0);
  EXPECT_EQ(scan.word, head);
  EXPECT_EQ(scan.kind, '0');
  EXPECT_EQ(engine_->window[120], ' ');
  EXPECT_EQ(ScanAt(SkipBlanks(engine_.get(), scan.position)).word, "AZJQ12X");

  // At 9 characters the same placeholder stays glued to its word: being over the limit causes the
  // split, not the placeholder alone.
  SetWindow("abAZJQ12X");
  EXPECT_EQ(ScanAt(0).word, "abAZJQ12X");
}

// The 'x' stands at index 4 and the window is 7 long. Carriage return and line feed count as
// blanks, and a start at or beyond the end, such as 9, gives the window length 7.
TEST_F(PreAnalysisTest, SkipBlanks) {
  SetWindow(" \r\n x  ");
  EXPECT_EQ(SkipBlanks(engine_.get(), 0), 4);
  EXPECT_EQ(SkipBlanks(engine_.get(), 5), 7);
  EXPECT_EQ(SkipBlanks(engine_.get(), 7), 7);
  EXPECT_EQ(SkipBlanks(engine_.get(), 9), 7);
}

TEST_F(PreAnalysisTest, ExpandAmpersand) {
  char word[kTokenTextSize] = "&";
  char kind = 'Z';
  int16_t length = 1;
  ExpandAmpersand(engine_.get(), word, &kind, &length);
  EXPECT_STREQ(word, "and");
  EXPECT_EQ(kind, 'W');
  EXPECT_EQ(length, 3);
  // A word other than "&" must be left alone. Kind and length still hold the values from the first
  // call here, so only the text is compared.
  std::strcpy(word, "**");
  ExpandAmpersand(engine_.get(), word, &kind, &length);
  EXPECT_STREQ(word, "**");
}

TEST_F(PreAnalysisTest, ResetCurrentTokenDefaults) {
  ResetCurrentToken(engine_.get(), "Book");
  const DictEntryRecord& record = engine_->entryRecords[0];
  // The code array is filled to its last byte without a terminator, so it must be read with an
  // explicit length. Index 29 is blank after a reset.
  EXPECT_EQ(std::string(record.code, 30), "000000000                  0  ");
  EXPECT_EQ(record.code[30], '0');
  EXPECT_EQ(record.code[kCodeSize - 1], '0');
  EXPECT_STREQ(record.translation, "Book#");
  EXPECT_STREQ(record.headword, "Book");
  EXPECT_EQ(record.paradigms[0], kFixedParadigm);
  EXPECT_EQ(record.paradigms[1], 0);
  EXPECT_EQ(record.dictNumber, -2);
}

// The token before the new word (brackets and quotes skipped) gets the
// sentence-start mark when it ends a sentence and the word is capitalised or
// holds a digit, '$' or '%'.
TEST_F(PreAnalysisTest, ResetCurrentTokenMarksTheSentenceEnd) {
  struct Case {
    const char* word;
    bool bracket;
    bool marked;
  } cases[] = {
      {"The", false, true}, {"the", false, false}, {"a5", false, true},  {"$", false, true},
      {"50%", false, true}, {"The", true, true},   {"the", true, false},
  };
  for (const Case& c : cases) {
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    engine_->wordList->Append(MakeToken("end", 0, 3, {}, "n"));
    engine_->wordList->Append(MakeToken(".", 3, 4, {}, "."));
    if (c.bracket) engine_->wordList->Append(MakeToken("(", 5, 6, {}, "("));
    // The new word's place is one past the stored tokens: 3, or 4 with the bracket. In the second
    // case the search has to step back over token 3 to reach the full stop at 2.
    engine_->currentWord = static_cast<int16_t>(engine_->wordList->Count() + 1);
    ResetCurrentToken(engine_.get(), c.word);
    EXPECT_EQ(engine_->wordList->Get(2)->code[3] == '1', c.marked) << c.word << c.bracket;
    EXPECT_NE(engine_->wordList->Get(1)->code[3], '1');
  }
  // ".." in the text as written counts as an end; a comma does not.
  delete engine_->wordList;
  engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
  engine_->wordList->Append(MakeToken("so..", 0, 4, {}, "n"));
  engine_->wordList->Append(MakeToken(",", 4, 5, {}, ","));
  engine_->currentWord = 2;
  ResetCurrentToken(engine_.get(), "The");
  EXPECT_EQ(engine_->wordList->Get(1)->code[3], '1');
  engine_->currentWord = 3;
  ResetCurrentToken(engine_.get(), "The");
  EXPECT_NE(engine_->wordList->Get(2)->code[3], '1');
}

// The possessive is taken only when the "s" directly follows the apostrophe and ends the word.
// "New York" ends at 8 and its "'s" moves the scan to 10, while "ab'sx" and "ab' s" stay at 2.
// "UN" with a possessive gets 'L', although "NATO" without one gets 'C'.
TEST_F(PreAnalysisTest, StoreRecognisedSpanSetsCaseAndAbsorbsPossessive) {
  struct Case {
    const char* window;
    const char* headword;
    char caseLetter;
    char possessive;
    int16_t end;
  } cases[] = {
      {"New York's x", "New York", 'L', 's', 10}, {"NATO x", "NATO", 'C', '0', 4},
      {"UN's", "UN", 'L', 's', 4},              {"ab'sx", "ab", '0', '0', 2},
      {"ab' s", "ab", '0', '0', 2},
  };
  for (const Case& c : cases) {
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    engine_->currentWord = 1;
    SetWindow(c.window);
    engine_->scanPos = 0;
    ResetCurrentToken(engine_.get(), c.headword);
    // The reset leaves a blank here. A '0' lets the lower-case rows show that no case letter was
    // written.
    engine_->entryRecords[0].code[29] = '0';
    StoreRecognisedSpan(engine_.get(), static_cast<int16_t>(std::strlen(c.headword)), &engine_->entryRecords[0]);
    ASSERT_EQ(engine_->wordList->Count(), 1) << c.window;
    const CToken* token = engine_->wordList->Get(1);
    EXPECT_EQ(token->code[29], c.caseLetter) << c.window;
    EXPECT_EQ(token->code[4], c.possessive) << c.window;
    EXPECT_EQ(engine_->scanPos, c.end) << c.window;
    EXPECT_EQ(engine_->entryRecords[0].code[4], '0') << "the caller's record is not changed";
  }
}

}  // namespace
}  // namespace en_es
