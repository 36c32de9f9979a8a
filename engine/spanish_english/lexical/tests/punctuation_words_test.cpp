// Punctuation words: class letters, quote unification and sides, the quote
// parity, the per-cent noun and graphic words.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/lexical/tests/scanner_fixture.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace {

using scanner_fixture::ScannerTest;

class PunctuationWordTest : public ScannerTest {
 protected:
  // Class letter and side (code position 2) of every word, "c:s" joined by '|'.
  std::string Marks() {
    std::string out;
    for (int i = 1; i <= WordCount(); ++i) {
      if (i > 1) out += '|';
      out += ClassAt(i);
      out += ':';
      out += CodeAt(i, 2);
    }
    return out;
  }
};

TEST_F(PunctuationWordTest, GivesMarksTheirClassLetter) {
  SetWindow("casa , mesa ; silla ? `");
  FeedAll();
  EXPECT_EQ(ClassAt(2), ',');
  EXPECT_EQ(ClassAt(4), ';');
  EXPECT_EQ(ClassAt(6), '?');
  EXPECT_EQ(ClassAt(7), '"');  // every quote character is a double quote
  for (int i : {2, 4, 6, 7}) EXPECT_EQ(CodeAt(i, 27), CodeAt(i, 0));
}

struct SideCase {
  const char* window;
  const char* source;
  const char* marks;  // class:side of each word
};

constexpr SideCase kSides[] = {
    {"dijo \" hola \" y", "dijo \"hola\" y", "0:0|\":(|0:0|\":)|0:0"},
    {"\" hola \"", "\"hola\"", "\":(|0:0|\":)"},                 // text start and end are free
    {"a \" b", "a\"b", "0:0|\":0|0:0"},                         // between two letters
    {"dijo ' hola ' y", "dijo 'hola' y", "0:0|\":(|0:0|\":)|0:0"},
    {"dijo '' hola '' y", "dijo ''hola'' y", "0:0|\":(|0:0|\":)|0:0"},  // judged as one mark
    {"( casa ) y", "(casa) y", "(:(|0:0|):)|0:0"},
    {"de 5 \" y", "de 5\" y", "0:0|0:0|\":)|0:0"},                // after a digit: an inch mark
    {"dijo \xAE hola \xAF y", "dijo \xAEhola\xAF y", "0:0|\":(|0:0|\":)|0:0"},  // angle quotes
    {"a \xAF b \xAE c", "a\xAF b\xAE c", "0:0|\":)|0:0|\":(|0:0"},  // show their side
};

TEST_F(PunctuationWordTest, TellsOpeningFromClosingMarksByTheirNeighbours) {
  for (const SideCase& c : kSides) {
    SCOPED_TRACE(c.source);
    delete e()->wordList;
    e()->wordList = new CWordList(nullptr, nullptr);
    SetWindow(c.window, c.source);
    FeedAll();
    EXPECT_EQ(Marks(), c.marks);
  }
}

TEST_F(PunctuationWordTest, MakesADoubledApostropheOneDoubleQuote) {
  SetWindow("dijo ''");
  FeedAll();
  ASSERT_EQ(WordCount(), 2);
  EXPECT_EQ(ClassAt(2), '"');
  EXPECT_STREQ(e()->tokenText, "\"");
  EXPECT_EQ(e()->tokenLength, 1);
  ASSERT_EQ(TranslationCountAt(e(), 2, 0), 1);
  const TranslationVariant* t = GetTranslationAt(e(), 2, 0, 0);
  EXPECT_STREQ(t->text, "\"");
  EXPECT_EQ(t->code, 32000);
}

// "@" alone would be the translation that writes nothing.
TEST_F(PunctuationWordTest, KeepsTheAtSignAsAWrittenTranslation) {
  SetWindow("signo @ es");
  FeedAll();
  ASSERT_EQ(WordCount(), 3);
  EXPECT_EQ(ClassAt(2), '@');
  ASSERT_EQ(TranslationCountAt(e(), 2, 0), 1);
  const TranslationVariant* t = GetTranslationAt(e(), 2, 0, 0);
  EXPECT_STREQ(t->text, " @");
  EXPECT_EQ(t->code, 32000);
}

TEST_F(PunctuationWordTest, FlipsTheQuoteParityOncePerPair) {
  struct Case {
    const char* window;
    const char* parity;  // after each token
  };
  const Case cases[] = {
      {"\" casa \"", "110"},
      {"( casa ) ( mesa )", "110110"},   // a closing bracket before an opening one
      {"\" ( casa ) \"", "11100"},       // marks right after marks do not flip
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    delete e()->wordList;
    e()->wordList = new CWordList(nullptr, nullptr);
    SetWindow(c.window);
    std::string parity;
    while (SkipBlanks(e(), e()->scanPos) < e()->windowLength) {
      FeedToken();
      parity += static_cast<char>('0' + e()->insideQuote);
    }
    EXPECT_EQ(parity, c.parity);
  }
}

TEST_F(PunctuationWordTest, MakesThePerCentSignANoun) {
  word_fixtures::UseTestParadigmRanges();
  SetWindow("el 50 %");
  FeedAll();
  ASSERT_EQ(WordCount(), 3);
  EXPECT_EQ(ClassAt(3), 'n');
  const char* code = GetGrammarCodeAt(e(), 3, 0);
  EXPECT_EQ(std::string(code, 9), std::string("n0\x05" "00000x", 9));
  EXPECT_EQ(std::string(code + 9, 18), std::string(18, ' '));
  EXPECT_EQ(code[27], 'n');  // the class letter's copy
  EXPECT_EQ(code[32], 'y');
  EXPECT_EQ(code[65], '%');
  const TranslationVariant* t = GetTranslationAt(e(), 3, 0, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->code, 120);  // the first noun paradigm code + 20
  EXPECT_EQ(t->form, 1);
}

TEST_F(PunctuationWordTest, MarksAGraphicWord) {
  SetWindow("casa \x02");
  FeedAll();
  e()->wordCount = 2;
  MarkGraphicWord(e());
  EXPECT_EQ(ClassAt(2), '\xE9');
  EXPECT_EQ(CodeAt(2, 0), '\xE9');
  EXPECT_EQ(CodeAt(2, 27), '\xE9');
}

// Two points in a row anywhere in a word are an ellipsis; lone points are not.
TEST(PointPairTest, FindsTwoPointsInARow) {
  struct Case { const char* text; bool pair; };
  constexpr Case kCases[] = {{"...", true}, {"pero..", true}, {"a.b..c", true}, {"a.b.c.", false},
                             {".", false}, {"", false}};
  for (const Case& c : kCases) EXPECT_EQ(HoldsPointPair(c.text), c.pair) << c.text;
}

}  // namespace

}  // namespace es_en
