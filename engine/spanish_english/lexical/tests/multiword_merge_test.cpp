// The merges of multi-word expressions over hand-built words, in the word
// list and in the sentence: gap English, section marks, placeholders, the
// fold, and the sub-kinds that abandon the expression.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/tests/coded_reading.h"

namespace es_en {

namespace {

// Builds a word with one reading that holds the given texts as fixed translations. Both indexes
// are 0, so the first text is the chosen one; a test that needs another choice changes firstIndex
// afterwards.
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

// A verb reading with its kind and sub-kind letters overwritten; these two decide which merge is
// tried and whether the expression is abandoned.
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
  // The translations of the first reading, joined by '|'. Positions in the word list count from 1.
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
    // Empties the list so that the next case finds its words at positions 1 and 2 again.
    e_->wordList->DeleteAll();
  }
}

TEST_F(PhraseMergeTest, SubKindsThatDoNotFitAreAbandoned) {
  for (const char subKind : {'6', '5', '3'}) {
    SCOPED_TRACE(subKind);
    e_->wordList->Append(MakeWord('v', {"stay"}));
    e_->wordList->Append(MakeWord('a', {"ready"}));
    e_->wordList->Append(MakeExpression('4', subKind, {"be", "ready", "now"}));
    // Anchor 1, expression 3, member 2. An abandoned merge removes the expression word and leaves
    // the texts of the other two as they were.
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
  // The literal is split because a hex escape takes in every hex digit after it: "\x0Fab" would be
  // read as one escape. The letters between 0x0F and 0x03 become the member's short code, and the
  // rest, "ready", its translation.
  e_->wordList->Append(MakeExpression('4', '4', {"be", "\x0F" "ab\x03" "ready"}));
  MergePhraseInWordList(e_, 1, 3, 2);
  ASSERT_EQ(e_->wordList->Count(), 2);
  EXPECT_EQ(Texts(1), "be");
  EXPECT_EQ(Texts(2), "ready");
  EXPECT_EQ(std::string(e_->wordList->Get(2)->homonyms.GetAt(0)->shortCode).substr(0, 2), "ab");
  EXPECT_EQ(e_->wordList->Get(1)->homonyms.GetAt(0)->grammarCode[kPhraseKindPos], '4');
}

// The sentence stage: one alternative per position, the expression last.
class SentenceMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e_ = CreateEngine(nullptr);
    e_->sentence = new CSentence(nullptr);
  }
  void TearDown() override {
    delete e_->sentence;
    e_->sentence = nullptr;
    DestroyEngine(e_);
  }
  // The ids are set by hand so that a test can tell afterwards whose record a merged word carries.
  void Add(CWord* w, int32_t id) {
    w->wordId = id;
    // The slot is built from the object, and the unique_ptr deletes the original at the end of the
    // statement. The caller's pointer is dead after Add, so tests reach the word through At.
    e_->sentence->Append(new CWordSlot(*std::unique_ptr<CWord>(w), 0));
  }
  int16_t Last() const { return static_cast<int16_t>(e_->sentence->Count() - 1); }
  // Unlike the word list, the sentence counts its positions from 0; the second index picks an
  // alternative within the position.
  CWord* At(int p, int a = 0) { return e_->sentence->GetAt(p)->GetAt(a); }
  std::string Texts(int p, int a = 0) {
    const CHomonym* h = At(p, a)->homonyms.GetAt(0);
    std::string out;
    for (int t = 0; t < h->Count(); ++t) out += std::string(t > 0 ? "|" : "") + h->GetAt(t)->text;
    return out;
  }
  CEngine* e_ = nullptr;
};

TEST_F(SentenceMergeTest, ExpressionsThatDoNotFitLeaveOnlyTheirWordBehind) {
  struct Case {
    char kind, subKind;
    const char* why;
  } const cases[] = {
      {'4', '6', "sub-kind 6 always abandons"},
      {'3', '5', "sub-kind 5 needs kind 5"},
      {'4', '3', "sub-kind 3 needs kind 3 or 5"},
      {'3', '2', "an adverb placeholder without gap2 needs an excusing kind"},
      {'4', '4', "three translations without a section mark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Add(MakeWord('v', {"stay"}), 1);
    Add(MakeWord('v', {"go"}), 2);
    Add(MakeExpression(c.kind, c.subKind, {"be", "ready", "now"}), 3);
    // Anchor at position 0, expression last, member at position 1, each of the two words with
    // alternative 0. The closing pair of -1 means that there is no second gap word.
    MergePhraseInSentence(e_, 0, 0, Last(), 1, 0, -1, -1);
    ASSERT_EQ(e_->sentence->Count(), 2);
    EXPECT_EQ(Texts(0), "stay");
    EXPECT_EQ(Texts(1), "go");
    e_->sentence->DeleteAll();
  }
}

TEST_F(SentenceMergeTest, FoldMakesTheAnchorTheExpressionAndDeletesTheMember) {
  Add(MakeWord('v', {"be"}), 1);
  Add(MakeWord('a', {"full"}), 2);
  Add(MakeWord('k', {"now"}), 3);
  Add(MakeExpression('4', '1', {"be", "fed up"}), 4);
  std::strcpy(At(0)->text, "estoy");
  std::strcpy(At(3)->text, ". {1 harto");  // the look-up's last token and the headword's rest
  MergePhraseInSentence(e_, 0, 0, 3, 1, 0, -1, -1);
  // Four positions become two: the member "full" and the expression go, so "now" moves from
  // position 2 to 1.
  ASSERT_EQ(e_->sentence->Count(), 2);
  EXPECT_EQ(Texts(0), "be|fed up");
  EXPECT_STREQ(At(0)->text, "estoy");  // the anchor keeps its text
  EXPECT_EQ(At(0)->wordId, 1);  // the anchor's record, which took the member's
  EXPECT_EQ(At(0)->homonyms.GetAt(0)->grammarCode[kPhraseSubKindPos], '1');
  EXPECT_EQ(Texts(1), "now");
}

TEST_F(SentenceMergeTest, AdjectivePlaceholderTakesTheMembersShare) {
  Add(MakeWord('v', {"make"}), 1);
  Add(MakeWord('a', {"glad"}), 2);
  Add(MakeExpression('2', '4', {"make", "\x0F" "happy"}), 3);
  MergePhraseInSentence(e_, 0, 0, 2, 1, 0, -1, -1);
  ASSERT_EQ(e_->sentence->Count(), 2);  // the member gave way to the placeholder
  EXPECT_EQ(Texts(0), "make");
  EXPECT_EQ(Texts(1), "happy");
  const CHomonym* placeholder = At(1)->homonyms.GetAt(0);
  EXPECT_EQ(placeholder->grammarCode[0], 'a');
  EXPECT_EQ(placeholder->grammarCode[2], '\x0C');
  EXPECT_EQ(At(1)->wordId, 2);  // the member's record
  EXPECT_EQ(At(0)->homonyms.GetAt(0)->phraseMark[0], '\0');
}

TEST_F(SentenceMergeTest, KindFourMemberTakesTheCodeAndJoinsTheAnchor) {
  Add(MakeWord('v', {"stay"}), 1);
  Add(MakeWord('a', {"clever"}), 2);
  Add(MakeExpression('4', '4', {"be", "\x0F" "ab\x03" "ready"}), 3);
  MergePhraseInSentence(e_, 0, 0, 2, 1, 0, -1, -1);
  // This differs from the word list stage, where the same expression left two words: here the
  // member becomes the second alternative of the anchor's position.
  ASSERT_EQ(e_->sentence->Count(), 1);  // anchor and member are one position
  ASSERT_EQ(e_->sentence->GetAt(0)->Count(), 2);
  EXPECT_EQ(Texts(0, 0), "be");
  EXPECT_EQ(Texts(0, 1), "ready");
  EXPECT_EQ(std::string(At(0, 1)->homonyms.GetAt(0)->shortCode).substr(0, 2), "ab");
  EXPECT_EQ(At(0, 1)->homonyms.GetAt(0)->grammarCode[kPhraseKindPos], '4');
}

TEST_F(SentenceMergeTest, SubKindFiveGivesOneTranslationToEachMember) {
  Add(MakeWord('v', {"give"}), 1);
  Add(MakeWord('n', {"x"}), 2);
  Add(MakeWord('n', {"y"}), 3);
  // Given another value first, so that the '0' checked below shows that the merge reset it.
  At(1)->homonyms.GetAt(0)->grammarCode[65] = 'k';
  Add(MakeExpression('5', '5', {"take", "care", "of"}), 4);
  // The pair 2, 0 names the second member. The three translations then go out one by one to
  // positions 0, 1 and 2, and only the expression's own position disappears.
  MergePhraseInSentence(e_, 0, 0, 3, 1, 0, 2, 0);
  ASSERT_EQ(e_->sentence->Count(), 3);
  EXPECT_EQ(Texts(0), "take");
  EXPECT_EQ(Texts(1), "care");
  EXPECT_EQ(Texts(2), "of");
  EXPECT_EQ(At(1)->homonyms.GetAt(0)->grammarCode[65], '0');  // "x" is not "care"
  EXPECT_EQ(At(2)->homonyms.GetAt(0)->grammarCode[31], '0');
}

TEST_F(SentenceMergeTest, EveryReadingOfTheExpressionGivesOneReadingToEach) {
  Add(MakeWord('v', {"stay"}), 1);
  Add(MakeWord('n', {"thing"}), 2);
  CWord* expression = MakeExpression('3', '0', {"be", "ready"});
  // The copy gives the expression two readings, "be|ready" and "get|set". Reading by reading the
  // first text goes to the anchor and the second to the member, so they end with "be" and "get",
  // and "ready" and "set".
  CHomonym* second = new CHomonym(*expression->homonyms.GetAt(0));
  std::strcpy(second->GetAt(0)->text, "get");
  std::strcpy(second->GetAt(1)->text, "set");
  expression->homonyms.Append(second);
  Add(expression, 3);
  MergePhraseInSentence(e_, 0, 0, 2, 1, 0, -1, -1);
  ASSERT_EQ(e_->sentence->Count(), 2);
  ASSERT_EQ(At(0)->homonyms.Count(), 2);
  ASSERT_EQ(At(1)->homonyms.Count(), 2);
  EXPECT_STREQ(At(0)->homonyms.GetAt(1)->GetAt(0)->text, "get");
  EXPECT_STREQ(At(1)->homonyms.GetAt(0)->GetAt(0)->text, "ready");
  EXPECT_STREQ(At(1)->homonyms.GetAt(1)->GetAt(0)->text, "set");
}

TEST_F(SentenceMergeTest, VeryInAFoldBecomesVeryMuchAfterTheAnchor) {
  Add(MakeWord('v', {"be"}), 1);
  CWord* very = MakeWord('d', {"very", "much"});
  // The chosen text is now "much". After the merge the word holds the single text "very much", not
  // two translations, and unlike the member of the fold above it keeps its own position behind the
  // anchor.
  very->homonyms.GetAt(0)->firstIndex = 1;
  Add(very, 2);
  Add(MakeExpression('4', '1', {"be", "fed up"}), 3);
  MergePhraseInSentence(e_, 0, 0, 2, 1, 0, -1, -1);
  ASSERT_EQ(e_->sentence->Count(), 2);
  EXPECT_EQ(Texts(0), "be|fed up");
  EXPECT_EQ(Texts(1), "very much");
}

}  // namespace

}  // namespace es_en
