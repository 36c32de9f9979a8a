// The word-list merge of multi-word expressions over hand-built words: gap
// English, section marks, and the sub-kinds that abandon the expression.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/tests/coded_reading.h"

namespace {

CWord* MakeWord(char cls, std::initializer_list<const char*> texts, const char* shortCode = "") {
  auto* w = new CWord;
  auto* h = new CHomonym;
  lexical_test::InitCodedReading(h, cls, {});
  for (const char* t : texts) h->Append(NewTranslationVariant(t, kFixedTextCode, 0));
  h->firstIndex = 0;
  h->lastIndex = 0;
  std::strcpy(h->shortCode, shortCode);
  w->homonyms.Append(h);
  return w;
}

CWord* MakeExpression(char kind, char subKind, std::initializer_list<const char*> texts) {
  CWord* w = MakeWord('v', texts);
  w->homonyms.GetAt(0)->grammarCode[kPhraseKindPos] = kind;
  w->homonyms.GetAt(0)->grammarCode[kPhraseSubKindPos] = subKind;
  return w;
}

class PhraseMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e_ = CreateEngine(nullptr);
    e_->wordList = new CWordList(nullptr, nullptr);
  }
  void TearDown() override {
    delete e_->wordList;
    e_->wordList = nullptr;
    DestroyEngine(e_);
  }
  std::string Texts(int p) {
    const CHomonym* h = e_->wordList->Get(p)->homonyms.GetAt(0);
    std::string out;
    for (int t = 0; t < h->Count(); ++t) out += std::string(t > 0 ? "|" : "") + h->GetAt(t)->text;
    return out;
  }
  CEngine* e_ = nullptr;
};

TEST_F(PhraseMergeTest, GapWordLendsItsEnglishOnlyWithAGapWordReading) {
  struct Case {
    const char* shortCode;  // of the gap word
    const char* english;    // the expression's translations afterwards
  } const cases[] = {
      {"", "be|\x0Fready"},              // nothing added, the 0x0F mark put back
      {"\xF7", "be|\x0Fvery|ready"},     // the copy carries the mark instead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortCode);
    e_->wordList->Append(MakeWord('d', {"very"}, c.shortCode));
    e_->wordList->Append(MakeExpression('4', '4', {"be", "\x0Fready"}));
    int16_t counter = 0;
    FillPhraseGaps(e_, 1, &counter, 2);
    EXPECT_EQ(Texts(2), c.english);
    e_->wordList->DeleteAll();
  }
}

TEST_F(PhraseMergeTest, SubKindsThatDoNotFitAreAbandoned) {
  for (const char subKind : {'6', '5', '3'}) {
    SCOPED_TRACE(subKind);
    e_->wordList->Append(MakeWord('v', {"stay"}));
    e_->wordList->Append(MakeWord('a', {"ready"}));
    e_->wordList->Append(MakeExpression('4', subKind, {"be", "ready", "now"}));
    MergePhraseInWordList(e_, 1, 3, 2);
    ASSERT_EQ(e_->wordList->Count(), 2);  // the expression word is gone
    EXPECT_EQ(Texts(1), "stay");
    EXPECT_EQ(Texts(2), "ready");
    e_->wordList->DeleteAll();
  }
}

TEST_F(PhraseMergeTest, SubKindFourSharesTheTranslations) {
  e_->wordList->Append(MakeWord('v', {"stay"}));
  e_->wordList->Append(MakeWord('a', {"clever"}));
  e_->wordList->Append(MakeExpression('4', '4', {"be", "\x0F" "ab\x03" "ready"}));
  MergePhraseInWordList(e_, 1, 3, 2);
  ASSERT_EQ(e_->wordList->Count(), 2);
  EXPECT_EQ(Texts(1), "be");
  EXPECT_EQ(Texts(2), "ready");
  EXPECT_EQ(std::string(e_->wordList->Get(2)->homonyms.GetAt(0)->shortCode).substr(0, 2), "ab");
  EXPECT_EQ(e_->wordList->Get(1)->homonyms.GetAt(0)->grammarCode[kPhraseKindPos], '4');
}

}  // namespace
