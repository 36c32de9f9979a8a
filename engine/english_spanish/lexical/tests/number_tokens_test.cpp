// Number tokens, quote detach and the lexical rules over windows of English
// text, with the real dictionary component over the core dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/number_tokens.h"
#include "engine/english_spanish/lexical/quotes_brackets.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

// The number functions write their result into the first entry record, which Code() exposes.
// Piece() has to run before each call, since it sets window, piece text, length and scan position
// together.
class NumberTokensTest : public WindowTest {
 protected:
  // A piece as the scanner leaves it: the window, the piece at 0, the scan
  // position on the blank after it.
  void Piece(const std::string& window, const char* piece) {
    // An existing list is kept, so a test that counts tokens has to delete the old list before
    // calling Piece().
    if (engine_->wordList == nullptr) engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    SetWindow(window);
    std::strcpy(engine_->currentText, piece);
    std::strcpy(engine_->tokenText, piece);
    engine_->tokenLength = static_cast<int16_t>(std::strlen(piece));
    engine_->scanPos = engine_->tokenLength;
    ResetCurrentToken(engine_, piece);
  }
  char* Code() { return engine_->entryRecords[0].code; }
};

// The last digit alone does not decide the class: 21 shares '1' with 1, but 11 gets '5' like 25.
// Separators count too: "1,000" gets '5' while "1,5" gets '2'.
TEST_F(NumberTokensTest, CountClasses) {
  const struct {
    const char* text;
    char digit;
  } cases[] = {{"1", '1'},     {"3", '3'},    {"11", '5'},   {"12", '5'},   {"21", '1'},   {"25", '5'},
               {"1,000", '5'}, {"1,5", '2'},  {"1.000", '2'}, {"10.5", '5'}, {"20.5", '2'}, {".5", '0'}};
  for (const auto& c : cases) {
    Piece(c.text, c.text);
    SetNumberCountClass(engine_, c.text);
    EXPECT_EQ(Code()[4], c.digit) << c.text;
  }
}

// PrepareNumberCode changes both the text buffer and the length in place, so they are set afresh
// before each call. The buffer has full token size because the text can grow.
TEST_F(NumberTokensTest, NumberCodeTakesQuotePercentAndHash) {
  char text[kTokenTextSize];
  // A decimal before a double quote takes the quote; an integer does not.
  Piece("5.5 \" long", "5.5");
  std::strcpy(text, "5.5");
  int16_t length = 3;
  PrepareNumberCode(engine_, text, &length);
  EXPECT_STREQ(text, "5.5\"");
  EXPECT_STREQ(engine_->entryRecords[0].translation, "5.5\"#");
  // The scan position moves from 3 to 5, over the blank and the quote, so the quote is not scanned
  // again as a piece of its own.
  EXPECT_EQ(engine_->scanPos, 5);
  EXPECT_EQ(std::string(Code(), 9), "h00000000");
  EXPECT_EQ(Code()[27], 'h');
  Piece("5 \" long", "5");
  std::strcpy(text, "5");
  length = 1;
  PrepareNumberCode(engine_, text, &length);
  EXPECT_STREQ(text, "5");
  EXPECT_EQ(engine_->scanPos, 1);

  Piece("50%", "50%");
  std::strcpy(text, "50%");
  length = 3;
  PrepareNumberCode(engine_, text, &length);
  EXPECT_STREQ(text, "50%");
  // The length shrinks to the two digits although the text keeps its percent sign, so the two no
  // longer agree after the call.
  EXPECT_EQ(length, 2);

  // A leading '#' or '&' is dropped when a number follows. Alone, or before a letter as in "#a1",
  // it stays.
  const struct {
    const char* in;
    const char* out;
  } hashes[] = {{"#12", "12"}, {"&1.5", "1.5"}, {"#", "#"}, {"#a1", "#a1"}};
  for (const auto& h : hashes) {
    Piece(h.in, h.in);
    std::strcpy(text, h.in);
    length = static_cast<int16_t>(std::strlen(text));
    PrepareNumberCode(engine_, text, &length);
    EXPECT_STREQ(text, h.out) << h.in;
    EXPECT_EQ(std::string(engine_->entryRecords[0].translation), std::string(h.out) + "#") << h.in;
  }
}

// Sign and amount become two tokens in the order of the text: "$21" puts the sign first, "21$"
// puts it second. The fields p4 and p5 count code positions from one, so they are compared with
// indexes 3 and 4.
TEST_F(NumberTokensTest, CurrencyTokens) {
  const struct {
    const char* window;
    const char* amount;  // null: not split
    bool signFirst;
    char p4, p5;
  } cases[] = {{"$21", "21", true, 'e', '1'}, {"$11", "11", true, 'e', 'c'}, {"21$", "21", false, 'e', '1'},
               {"1$", "1", false, 'e', 'c'},  {"$1", "1", true, 'e', '1'},   {"$1a", nullptr, true, 0, 0}};
  for (const auto& c : cases) {
    // Tokens of the previous case would spoil the counts; with the pointer null, Piece() creates
    // an empty list.
    delete engine_->wordList;
    engine_->wordList = nullptr;
    Piece(c.window, c.window);
    engine_->currentWord = 1;
    char text[kTokenTextSize];
    std::strcpy(text, c.window);
    int16_t length = static_cast<int16_t>(std::strlen(text));
    PrepareNumberCode(engine_, text, &length);
    const int16_t split = SplitCurrencyToken(engine_, text);
    // With "$1a" the rest is no number, so nothing is split and no token enters the list.
    if (c.amount == nullptr) {
      EXPECT_EQ(split, 0) << c.window;
      EXPECT_EQ(Count(), 0) << c.window;
      continue;
    }
    // These two checks are fatal because the lines below dereference both tokens.
    ASSERT_EQ(split, 1) << c.window;
    ASSERT_EQ(Count(), 2) << c.window;
    CToken* sign = Token(c.signFirst ? 1 : 2);
    CToken* amount = Token(c.signFirst ? 2 : 1);
    EXPECT_STREQ(sign->tokenText, "$") << c.window;
    EXPECT_EQ(sign->code[1311], '$') << c.window;
    EXPECT_EQ(sign->code[3], c.p4) << c.window;
    EXPECT_EQ(sign->code[4], c.p5) << c.window;
    EXPECT_EQ(Translation(c.signFirst ? 1 : 2), "$#") << c.window;
    EXPECT_STREQ(amount->tokenText, c.amount) << c.window;
    EXPECT_EQ(std::string(amount->code, 6), "h00m00") << c.window;
    EXPECT_EQ(Translation(c.signFirst ? 2 : 1), std::string(c.amount) + "#") << c.window;
    // The sign's span ends before the amount's, or the amount's before the sign's.
    EXPECT_LT(Token(1)->endPosition, Token(2)->endPosition) << c.window;
  }
}

// A sign without an amount still gives 1 but adds a single token. Its text is normalised to "$",
// and the sign actually written survives at index 1311 of the code.
TEST_F(NumberTokensTest, LoneEuroSign) {
  engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
  Piece("\xC8", "\xC8");
  engine_->currentWord = 1;
  char text[kTokenTextSize] = "\xC8";
  int16_t length = 1;
  PrepareNumberCode(engine_, text, &length);
  ASSERT_EQ(SplitCurrencyToken(engine_, text), 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_STREQ(Token(1)->tokenText, "$");
  EXPECT_EQ(Token(1)->code[1311], '\xC8');
  EXPECT_EQ(Translation(1), "$#");
}

// Number and unit stay in one entry as two items, the number with the fixed paradigm so that it
// takes no ending. "10K" and "10KB" both lead to the kilobyte. A letter among the digits, as in
// "1a0KB", makes the call give 0.
TEST_F(NumberTokensTest, NumbersWithUnits) {
  const struct {
    const char* piece;
    int16_t result;
    const char* translationStart;
  } cases[] = {{"10K", 1, "10&kilobyte"}, {"10KB", 1, "10&kilobyte"}, {"10Mb", 1, "10&megabyte"},
               {"1a0KB", 0, nullptr}};
  for (const auto& c : cases) {
    Piece(std::string(c.piece) + " more", c.piece);
    EXPECT_EQ(AnalyseNumberWithUnit(engine_), c.result) << c.piece;
    if (c.translationStart == nullptr) {
      EXPECT_EQ(Code()[0], 'N') << c.piece;
      continue;
    }
    // rfind with position 0 tests for a prefix, so whatever follows the start of the unit's
    // translation is left open.
    EXPECT_EQ(std::string(engine_->entryRecords[0].translation).rfind(c.translationStart, 0), 0u)
        << c.piece << " " << engine_->entryRecords[0].translation;
    EXPECT_EQ(engine_->entryRecords[0].paradigms[0], kFixedParadigm) << c.piece;
    EXPECT_EQ(Code()[1240], 'u') << c.piece;
  }
}

// Here the whole phase cuts the window. "10kg" ends up as two tokens, unlike the byte units above,
// and of three apostrophes the first stands alone while the other two turn into a double quote on
// the word.
TEST_F(NumberTokensTest, WindowsThroughThePhase) {
  const struct {
    const char* window;
    std::vector<std::string> texts;
  } cases[] = {
      {"The price is $5 .", {"The", "price", "is", "$", "5", "."}},
      {"10kg more", {"10", "kg", "more"}},
      {"He said \" yes \" .", {"He", "said", "\"", "yes", "\"", "."}},
      {"'''Word", {"'", "\"Word"}},
  };
  for (const auto& c : cases) {
    Analyse(c.window);
    std::vector<std::string> texts;
    for (int k = 1; k <= Count(); ++k) texts.emplace_back(Token(k)->tokenText);
    EXPECT_EQ(texts, c.texts) << c.window;
  }
  // Each Analyse() call replaces the tokens, so the windows are run again before single tokens are
  // inspected.
  Analyse("The price is $5 .");
  EXPECT_EQ(Token(4)->code[1311], '$');
  EXPECT_EQ(Token(5)->code[0], 'h');
  Analyse("10kg more");
  EXPECT_EQ(Token(1)->code[0], 'h');
  EXPECT_EQ(Translation(2).rfind("kilogramo", 0), 0u);
}

// The three parts give quoteMarks 1 for a word between separate double quotes, 3 for apostrophes
// attached on both sides, and 0 when nothing is detached.
TEST_F(NumberTokensTest, QuoteStates) {
  engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
  // A word after an opening double quote and before a closing one.
  Piece("\" word \"", "\"");
  engine_->currentWord = 1;
  engine_->tokenEnd = 1;
  AddWordFromLookup(engine_, engine_->entryRecords[0], 1);
  SetWindow("\" word \"");
  std::strcpy(engine_->currentText, "word");
  // The word fills positions 2 to 5, so 6 is the blank after it, where the scanner would stand.
  engine_->scanPos = 6;
  engine_->currentWord = 2;
  DetachQuotesAndBrackets(engine_);
  EXPECT_EQ(engine_->quoteMarks, 1);
  EXPECT_STREQ(engine_->currentText, "word");

  // Enclosing apostrophes come off; the closing one is split into its own piece.
  delete engine_->wordList;
  engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
  Piece("'ab' x", "'ab'");
  engine_->currentWord = 1;
  DetachQuotesAndBrackets(engine_);
  EXPECT_EQ(engine_->quoteMarks, 3);
  EXPECT_STREQ(engine_->currentText, "ab");
  // A blank is inserted at position 3, before the closing apostrophe, and the scan position rests
  // on it. The apostrophe is therefore read next as its own piece.
  EXPECT_EQ(engine_->scanPos, 3);
  EXPECT_EQ(std::string(engine_->window, engine_->windowLength), "'ab ' x");

  // Without room in the window the piece stays whole.
  std::string full(kWordInfoPositions - 7, 'b');
  Piece("'ab' " + full, "'ab'");
  // Detaching needs one more window position for the inserted blank. The text is two characters
  // short of the limit, so the length is raised by hand to the full size.
  engine_->windowLength = static_cast<int16_t>(kWordInfoPositions);
  DetachQuotesAndBrackets(engine_);
  EXPECT_EQ(engine_->quoteMarks, 0);
  EXPECT_STREQ(engine_->currentText, "'ab'");
  EXPECT_EQ(engine_->windowLength, kWordInfoPositions);
}

// Round decades get "año" in front, both as "1960" and as "60"; 1965 and 3000 stay bare numbers.
TEST_F(NumberTokensTest, YearWords) {
  const struct {
    const char* digits;
    int16_t flag;
    const char* translation;
    const char* head;
    char p1341;
  } cases[] = {{"1960", 1, "a\xA4o&1960#", "n00mcyt0o", 'N'}, {"1965", 0, "1965#", "n00es0t0o", 'N'},
               {"60", 0, "a\xA4o&60#", "n00mcyt0o", 'N'},     {"65", 0, "65#", "n00es000o", 'X'},
               {"3000", 1, "3000#", "n00mc000o", ' '}};
  for (const auto& c : cases) {
    DictEntryRecord record;
    TranslateYearWord(engine_, c.digits, &record, c.flag);
    EXPECT_STREQ(record.translation, c.translation) << c.digits;
    std::string head(c.head);
    // Index 5 of the expected head is not literal when the code has 't' at index 6: it becomes a
    // double quote if index 3 is 'm' and 'Y' otherwise. "n00es0t0o" is thus compared as
    // "n00esYt0o".
    if (record.code[6] == 't') head[5] = head[3] == 'm' ? '"' : 'Y';
    EXPECT_EQ(std::string(record.code, 9), head) << c.digits;
    EXPECT_EQ(record.code[1340], c.p1341) << c.digits;
  }
}

}  // namespace
}  // namespace en_es
