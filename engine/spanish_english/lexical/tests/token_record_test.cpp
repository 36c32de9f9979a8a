// The default token record, the sentence-end confirmation and the words added
// without a look-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/lexical/tests/scanner_fixture.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace {

using scanner_fixture::ScannerTest;

using TokenRecordTest = ScannerTest;

TEST_F(TokenRecordTest, FillsTheDefaultRecord) {
  InitTokenCodes(e(), "casa");
  const DictEntryRecord& r = e()->entryRecords[0];
  EXPECT_STREQ(r.headword, "casa");
  EXPECT_EQ(std::string(r.grammarCode, 30), "000000000                  0  ");
  EXPECT_EQ(std::string(r.grammarCode + 30, 900), std::string(900, '0'));
  EXPECT_STREQ(r.translation, "casa#");
  EXPECT_EQ(r.codes[0], 32000);
  for (int i = 1; i < kRecordParts; ++i) EXPECT_EQ(r.codes[i], 0);
  for (int i = 0; i < kRecordParts; ++i) EXPECT_EQ(r.forms[i], 0);
  EXPECT_EQ(r.dictNumber, -2);
}

TEST_F(TokenRecordTest, CutsLongTextsAtTheirBuffers) {
  const std::string text(300, 'a');
  InitTokenCodes(e(), text.c_str());
  EXPECT_EQ(std::strlen(e()->entryRecords[0].headword), 127u);
  EXPECT_EQ(std::string(e()->entryRecords[0].translation), text + "#");
}

// Code position 3 of each word after the whole window went through the
// tokenizer's first steps: '1' where a sentence end was confirmed.
struct Confirmation {
  const char* window;
  const char* marks;
};

constexpr Confirmation kConfirmations[] = {
    {"casa . El", "010"},            // a capital after the period
    {"casa . el", "000"},            // lower case confirms nothing
    {"casa . 3", "010"},             // a digit
    {"casa ! $5", "010"},
    {"casa - Hola", "010"},          // a dash counts before a token
    {"casa El", "00"},               // no mark before it
    {"( El", "00"},                  // the first word after opening marks
    {"casa . ( El", "0100"},         // opening marks are passed
    {"casa . \xA8 Qu\x82", "0110"},  // the inverted mark passes it on
    {"casa . \xA8 qu\x82", "0000"},
    {"casa - \xA8 Qu\x82", "0010"},  // a dash does not take it from an inverted mark
};

TEST_F(TokenRecordTest, ConfirmsTheSentenceEndBeforeATokenThatStartsOne) {
  for (const Confirmation& c : kConfirmations) {
    SCOPED_TRACE(c.window);
    delete e()->wordList;
    e()->wordList = new CWordList(nullptr, nullptr);
    SetWindow(c.window);
    FeedAll();
    std::string marks;
    for (int i = 1; i <= WordCount(); ++i) marks += CodeAt(i, 3);
    EXPECT_EQ(marks, c.marks);
  }
}

TEST_F(TokenRecordTest, AddsAPunctuationWordAtTheCursor) {
  SetWindow("casa mesa");
  FeedAll();
  e()->wordCount = 1;  // replaces the word there
  std::strcpy(e()->tokenText, "???");
  AddPunctuationWord(e(), "???");
  EXPECT_EQ(Texts(), "???|mesa");
  const TranslationVariant* t = GetTranslationAt(e(), 1, 0, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->text, "???");
  EXPECT_EQ(t->code, 32000);
}

TEST_F(TokenRecordTest, AddsAReservedWordAndSkipsItsCharacters) {
  SetWindow("la ONU dice");
  e()->wordCount = 1;
  DictEntryRecord entry = {};
  std::strcpy(entry.headword, "ONU");
  std::memset(entry.grammarCode, '0', 30);
  std::strcpy(entry.translation, "UN#");
  entry.codes[0] = 32000;
  e()->scanPos = 3;
  std::strcpy(e()->tokenText, "ONU");
  AddReservedWord(e(), 3, entry);
  EXPECT_EQ(e()->scanPos, 6);
  EXPECT_EQ(Texts(), "ONU");
  EXPECT_EQ(entry.grammarCode[29], '0');  // the host's entry is not changed
}

}  // namespace

}  // namespace es_en
