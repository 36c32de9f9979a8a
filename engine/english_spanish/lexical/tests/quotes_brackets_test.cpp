// Quotes and brackets: a single word between matching marks folded with them
// into one token, over windows of English text through the lexical and
// special-construction phases.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "testing/lexicon.h"
#include "engine/english_spanish/lexical/quotes_brackets.h"

namespace en_es {
namespace {

using QuotesBracketsTest = WindowTest;

TEST_F(QuotesBracketsTest, SingleWordBetweenMatchingMarksIsFolded) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const struct {
    const char* window;
    const char* texts;
    int at;
    const char* translation;
    char enclosure;  // position 29
    char opening;    // position 1232
  } cases[] = {
      {"He said \" word \" now .", "He|said|\"word\"|now|.", 3, "palabra#", '"', '"'},
      {"He said ( word ) now .", "He|said|(word)|now|.", 3, "palabra#", '(', '('},
      // Not in the dictionary: the marks go into the translation.
      {"He said \" zqx \" now .", "He|said|\"zqx\"|now|.", 3, "\"zqx\"#", ' ', '0'},
      // The closing doubled apostrophe comes before the comma.
      {"\" word , '' x", "\"word\"|,|x|", 1, "palabra#", '"', '"'},
      // "( ? )" after a word is fixed text of that word.
      {"He zqx ( ? ) .", "He|zqx|.", 2, "zqx&(?)#", ' ', '0'},
  };
  for (const auto& c : cases) {
    Construct(c.window);
    ASSERT_EQ(Texts(), c.texts) << c.window;
    EXPECT_EQ(Translation(c.at), c.translation) << c.window;
    EXPECT_EQ(Token(c.at)->code[28], c.enclosure) << c.window;
    EXPECT_EQ(Token(c.at)->code[1231], c.opening) << c.window;
  }
  // The folded word spans both marks (text positions 8 and 15).
  Construct("He said \" word \" now .");
  int32_t start = 0, length = 0;
  engine_->wordInfo.GetSourceSpan(Token(3)->wordId, &start, &length);
  EXPECT_LE(start, 8);
  EXPECT_EQ(start + length, 16);
}

TEST_F(QuotesBracketsTest, SingleLetterBetweenQuotesAtTheStartGetsItsOwnCategory) {
  Construct("\" x \" is it .");
  ASSERT_EQ(Texts(), "\"x\"|is|it|.");
  EXPECT_EQ(Token(1)->code[0], '\xE9');
  EXPECT_EQ(Translation(1), "\"x\"#");
}

// A double quote closed by an apostrophe pairs with nothing; the quote only
// opens.
TEST_F(QuotesBracketsTest, MixedMarksAreNotFolded) {
  Cut("He said \" word ' .");
  ASSERT_EQ(Texts(), "He|said|\"|word|'|.");
  engine_->quoteParity = engine_->quoteMarks = engine_->bracketMarks = 0;
  engine_->currentWord = 3;
  RestoreQuotesAndBrackets(engine_);
  EXPECT_EQ(Texts(), "He|said|\"|word|'|.");
  EXPECT_EQ(engine_->quoteParity, 1);
  EXPECT_EQ(Token(3)->code[1], '(');
}

}  // namespace
}  // namespace en_es
