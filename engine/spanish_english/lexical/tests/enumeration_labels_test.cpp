// Enumeration labels at a sentence start or after a colon.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/tests/fake_dictionary.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/tests/scanner_fixture.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace {

using scanner_fixture::ScannerTest;

class EnumerationLabelTest : public ScannerTest {
 protected:
  // The positions whose word is a label (class 0xE9), as digits.
  std::string LabelPositions() {
    std::string out;
    for (int i = 1; i <= WordCount(); ++i)
      if (ClassAt(i) == '\xE9') out += static_cast<char>('0' + i);
    return out;
  }
};

struct LabelCase {
  const char* window;
  const char* words;   // word texts joined by '|'
  const char* labels;  // positions of label words
};

constexpr LabelCase kLabels[] = {
    {"1 . Introducci\xA2n", "1.|Introducci\xA2n", "1"},
    {"a ) casa", "a)|casa", "1"},
    {"a ) . casa", "a).|casa", "1"},          // a second closer joins too
    {"( a ) casa", "(a)|casa", "1"},          // replaces the bracket word
    {"1 - Introducci\xA2n", "1 -|Introducci\xA2n", "1"},
    {"F1 : casa", "F1:|casa", "1"},
    {"1.2.3 casa", "1.2.3|casa", "1"},
    {"12. casa", "12.|casa", "1"},
    {"3.5 casa", "3.5|casa", "1"},
    {"3.25 casa", "3.25|casa", ""},           // a number
    {"- casa", "-|casa", "1"},                // a dash first in a sentence
    {"* casa", "*|casa", "1"},
    {"\xFE casa", "\xFE|casa", "1"},          // a square bullet
    {"AZJQ1X casa", "AZJQ1X|casa", "1"},      // a placeholder first
    {"casa : a . b", "casa|:|a.|b", "3"},     // after a colon
    {"casa : a b", "casa|:|a|b", ""},         // a letter after a colon needs its period
    {"Sr . Garc\xA1" "a", "Sr|.|Garc\xA1" "a", ""},   // a word of two letters is no candidate
    {"1 ... casa", "1|...|casa", ""},         // an ellipsis after the number
    {"\xA8 Qu\x82 ?", "\xA8|Qu\x82|?", ""},   // inverted marks are no labels
    {"\" casa \"", "\"|casa|\"", ""},         // nor opening quotes
    {"\xAE casa \xAF", "\xAE|casa|\xAF", ""},   // angle quotes too
    {"1 casa", "1|casa", ""},
    {"la casa 1 .", "la|casa|1|.", ""},       // not at a sentence start
};

TEST_F(EnumerationLabelTest, JoinsLabelsWithTheirClosingMark) {
  for (const LabelCase& c : kLabels) {
    SCOPED_TRACE(c.window);
    delete e()->wordList;
    e()->wordList = new CWordList(nullptr, nullptr);
    SetWindow(c.window);
    FeedAll();
    EXPECT_EQ(Texts(), c.words);
    EXPECT_EQ(LabelPositions(), c.labels);
  }
}

// "@" alone would be the translation that writes nothing.
TEST_F(EnumerationLabelTest, AtSignLabelKeepsItsSign) {
  SetWindow("@ a");
  FeedAll();
  ASSERT_EQ(LabelPositions(), "1");
  const TranslationVariant* t = GetTranslationAt(e(), 1, 0, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->text, kAtSignText);
}

TEST_F(EnumerationLabelTest, LeavesTheScanPositionBehindTheLabel) {
  SetWindow("( a ) casa");
  FeedToken();
  FeedToken();
  EXPECT_EQ(e()->wordCount, 1);
  EXPECT_EQ(e()->scanPos, 5);  // on the blank after ')'
  EXPECT_STREQ(e()->tokenText, "(a)");
  EXPECT_EQ(e()->insideQuote, 0);
  EXPECT_EQ(GetWordAt(e(), 1)->endPos, 5);
}

TEST_F(EnumerationLabelTest, LeavesATokenThatOpensADictionaryPhrase) {
  fake_dictionary::CFakeDictionary db;
  db.script.withPhrase = true;
  AttachDictionary(e(), &db);
  SetWindow("1 . casa");
  FeedAll();
  AttachDictionary(e(), nullptr);
  EXPECT_EQ(LabelPositions(), "");
  EXPECT_EQ(TextAt(1), "1");
}

}  // namespace

}  // namespace es_en
