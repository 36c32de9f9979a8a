// Quote and bracket pairs folded into the enclosed word, the single-word
// look-up and length-prefixed copies.
#include "engine/spanish_english/lexical/quote_pairs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/lexical/tests/lookup_fixture.h"

namespace es_en {

namespace {

using word_fixtures::CodedReading;
using word_fixtures::EngineWithWords;

// A punctuation word: its class letter ('"' for every quote character), its
// lemma (the mark's dictionary form) and the mark as written.
CWord* Mark(const char* written, char cls, const char* lemma) {
  // Class and lemma are separate because a backquote has class '"' but keeps "`" as its lemma;
  // only the lemma tells the two quote characters apart.
  CHomonym* h = CodedReading(cls, {}, "", {{written, kFixedTextCode, 0}});
  std::strcpy(h->lemma, lemma);
  return word_fixtures::Word({h}, written);
}
// The text serves as lemma too, so the word stands in its dictionary form.
CWord* Plain(const char* text, const char* translation, char cls = 'n') {
  CHomonym* h = CodedReading(cls, {}, "", {{translation, kFixedTextCode, 0}});
  std::strcpy(h->lemma, text);
  return word_fixtures::Word({h}, text);
}
CWord* Quote() { return Mark("\"", '"', "\""); }
CWord* Backquote() { return Mark("`", '"', "`"); }

class QuotePairsTest : public ::testing::Test {
 protected:
  CEngine* e() { return fixture_.engine(); }
  // Runs one step with the word at position `at` (from 1) as the current one. The step may remove
  // words and move wordCount, so positions taken before the call can be out of date after it.
  void Join(int16_t at) {
    e()->wordCount = at;
    JoinQuotePairs(e());
  }
  CWord* Word(int16_t i) { return e()->wordList->Get(i); }
  std::string Texts() {
    std::string out;
    for (int i = 1; i <= e()->wordList->Count(); ++i) out += std::string(i > 1 ? "|" : "") + Word(i)->text;
    return out;
  }
  EngineWithWords fixture_;
};

// Position 2 is the opening quote; words 2 to 4 become one. The source text gets both marks, but
// the translation only the opening one ("\"house"); enclosureMark and code position 28 record the
// enclosure. insideQuote is 0 because the whole pair was used up.
TEST_F(QuotePairsTest, QuotedWordIsFoldedIntoOne) {
  fixture_.UseWordList({Plain("dijo", "said", 'v'), Quote(), Plain("casa", "house"), Quote()});
  Join(2);
  EXPECT_EQ(Texts(), "dijo|\"casa\"");
  CWord* quoted = Word(2);
  EXPECT_EQ(quoted->enclosureMark, '"');
  EXPECT_EQ(quoted->homonyms.GetAt(0)->grammarCode[28], '"');
  EXPECT_STREQ(quoted->homonyms.GetAt(0)->GetAt(0)->text, "\"house");
  EXPECT_EQ(e()->insideQuote, 0);
}

// Five words become one: each doubled backquote counts as a single mark and is written as a double
// quote, in the text and in enclosureMark alike.
TEST_F(QuotePairsTest, TwoBackquotesOnEachSideMakeOneQuotedWord) {
  fixture_.UseWordList({Backquote(), Backquote(), Plain("casa", "house"), Backquote(), Backquote()});
  Join(1);
  EXPECT_EQ(Texts(), "\"casa\"");
  EXPECT_EQ(Word(1)->enclosureMark, '"');
}

// "(?)" becomes a second translation of "vino" and its Spanish text stays unchanged. The three
// words from position 2 are gone, so wordCount steps back from 2 to 1, the word that took them in.
TEST_F(QuotePairsTest, QuestionMarkInBracketsJoinsThePreviousWord) {
  fixture_.UseWordList({Plain("vino", "came", 'v'), Mark("(", '(', "("), Plain("?", "?", '?'), Mark(")", ')', ")")});
  Join(2);
  EXPECT_EQ(Texts(), "vino");
  const CHomonym* h = Word(1)->homonyms.GetAt(0);
  ASSERT_EQ(h->Count(), 2);
  EXPECT_STREQ(h->GetAt(1)->text, "(?)");
  EXPECT_EQ(e()->wordCount, 1);
  EXPECT_EQ(e()->insideBracket, 0);
}

// The side depends on insideBracket, not on the character. At word 2 the flag is 0, so ")" is
// marked '(' and the flag becomes 1; at word 4 the same character finds 1, is marked ')' and
// resets it. The second Join therefore needs the state left by the first.
TEST_F(QuotePairsTest, ClosingMarkWithoutOpeningOpensTheNextPair) {
  fixture_.UseWordList({Plain("casa", "house"), Mark(")", ')', ")"), Plain("libro", "book"), Mark(")", ')', ")")});
  Join(2);
  EXPECT_EQ(Word(2)->homonyms.GetAt(0)->grammarCode[1], '(');
  EXPECT_EQ(e()->insideBracket, 1);
  Join(4);
  EXPECT_EQ(Word(4)->homonyms.GetAt(0)->grammarCode[1], ')');
  EXPECT_EQ(e()->insideBracket, 0);
  EXPECT_EQ(Texts(), "casa|)|libro|)");  // no pair: nothing folded
}

// The input is length-prefixed as well: {3, 'a', 'b', 'c'} is turned into "abc" in place, while
// out receives the length byte 3 and the three letters. out starts with 'x', so the zero length of
// the empty case has to be written by the call.
TEST(CopyPascalTextTest, CopiesAtMost255CharactersLengthPrefixed) {
  char empty[4] = {0};
  char out[260] = {'x', 'y'};
  CopyPascalText(nullptr, empty, out);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(empty[0], '\0');
  char in[8] = {3, 'a', 'b', 'c'};
  CopyPascalText(nullptr, in, out);
  EXPECT_STREQ(in, "abc");  // the source stays a C string
  EXPECT_EQ(std::string(out, 4), std::string("\x03" "abc"));
}

using lookup_test::LookupTest;

// "Casa" is found through "casa", while "Zzzq" stays unknown in either letter case and gives 0.
TEST_F(LookupTest, LookUpSingleWordTriesTheLoweredFormOfACapitalisedWord) {
  struct Case {
    const char* word;
    int16_t known;
  } const cases[] = {{"casa", 1}, {"Casa", 1}, {"casas", 1}, {"zzzq", 0}, {"Zzzq", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(LookUpSingleWord(e_, c.word), c.known);
    EXPECT_EQ(e_->wordList, nullptr);  // the private word list is gone
  }
}

}  // namespace

}  // namespace es_en
