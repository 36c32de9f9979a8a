// Sentence finishing on small sentences of readings with translation parts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/output/sentence_finishing.h"

namespace es_en {

namespace {

// A reading with the class in its grammar code, as the class tests read it.
CHomonym* Reading(char cls, const char* shortCode, std::initializer_list<word_fixtures::Tr> translations) {
  return word_fixtures::CodedReading(cls, {}, shortCode, translations);
}
using word_fixtures::Tr;
using word_fixtures::Word;

constexpr int16_t kGo = 401;  // inside the test verb range
constexpr int16_t kFixed = kFixedTextCode;

class SentenceFinishingTest : public ::testing::Test {
 protected:
  // The paradigm ranges are globals shared by the whole test program. They are saved before
  // UseTestParadigmRanges replaces them, and TearDown puts them back, so tests that run later see
  // the values they expect.
  void SetUp() override {
    std::memcpy(saved_, g_flexHeader, sizeof saved_);
    savedEnds_[0] = g_adjectiveCodeEnd;
    savedEnds_[1] = g_verbCodeEnd;
    word_fixtures::UseTestParadigmRanges();
  }
  void TearDown() override {
    std::memcpy(g_flexHeader, saved_, sizeof saved_);
    g_adjectiveCodeEnd = savedEnds_[0];
    g_verbCodeEnd = savedEnds_[1];
  }
  // One position per entry, its alternatives in order; the range is all.
  void Sentence(const std::vector<std::vector<CWord*>>& positions) {
    clause_fixtures::BuildSentence(e_.get(), {});
    for (const auto& alts : positions) {
      // The slot is constructed from a copy of the first word, so the original is deleted here.
      // The further words are handed over by pointer and must not be deleted by the test.
      CWordSlot* slot = new CWordSlot(*alts.front(), 0);
      delete alts.front();
      for (size_t a = 1; a < alts.size(); ++a) slot->InsertAt(slot->Count(), alts[a]);
      e_->sentence->Append(slot);
    }
    // The finishing pass works on this range; it has to end at the last position, so one entry
    // gives 0 to 0.
    e_->sentenceClauseStart = 0;
    e_->sentenceClauseEnd = static_cast<int16_t>(positions.size() - 1);
  }
  std::vector<std::string> Texts(int16_t pos, int16_t alt, int j = 0) {
    return word_fixtures::Texts(*GetWordAtAlt(e_.get(), pos, alt)->homonyms.GetAt(j));
  }
  CHomonym* ReadingAt(int16_t pos, int16_t alt) { return GetWordAtAlt(e_.get(), pos, alt)->homonyms.GetAt(0); }

  clause_fixtures::Engine e_;
  int16_t saved_[kFlexHeaderValues] = {};
  int16_t savedEnds_[2] = {};
};

TEST_F(SentenceFinishingTest, ArticleBecomesAnBeforeAVowelSound) {
  struct Case {
    const char* noun;
    const char* article;
  };
  // The sound decides and not the first letter: "hour" and "house" both begin with h, yet only
  // "hour" takes "an". Article and noun are two parts of one reading, so the article is judged by
  // the part after it.
  for (const Case& c : {Case{"apple", "an"}, Case{"house", "a"}, Case{"hour", "an"}}) {
    Sentence({{Word({Reading('n', "", {{"a", kFixed}, {c.noun, 101}})})}});
    FinishEnglishSentence(e_.get());
    EXPECT_EQ(Texts(0, 0), (std::vector<std::string>{c.article, c.noun})) << c.noun;
  }
}

TEST_F(SentenceFinishingTest, CoordinatedFutureLosesTheRepeatedWillButKeepsANegatedOne) {
  struct Case {
    std::vector<const char*> second;
    std::vector<std::string> expected;
  };
  const Case cases[] = {{{"will", "see"}, {"see"}}, {{"will", "not", "see"}, {"will", "not", "see"}}};
  for (const Case& c : cases) {
    CHomonym* second = Reading('v', "", {});
    // Just "see" gets a code from the verb range; "will" and "not" are fixed text. The three
    // alternatives of the one position then read "will go", "and", "will see", and the second
    // "will" can go because the first one covers it.
    for (const char* t : c.second) second->Append(NewTranslationVariant(t, std::strcmp(t, "see") == 0 ? kGo : kFixed, 1));
    Sentence({{Word({Reading('v', "", {{"will", kFixed}, {"go", kGo}})}), Word({Reading('c', "", {{"and", kFixed}})}),
               Word({second})}});
    FinishEnglishSentence(e_.get());
    EXPECT_EQ(Texts(0, 2), c.expected);
    EXPECT_EQ(Texts(0, 0), (std::vector<std::string>{"will", "go"}));
  }
}

TEST_F(SentenceFinishingTest, TwentyPartsBecomeThreeAlternativesOfOnePosition) {
  CHomonym* h = Reading('n', "", {});
  for (int i = 0; i < 20; ++i) h->Append(NewTranslationVariant(("p" + std::to_string(i)).c_str(), kFixed, 0));
  Sentence({{Word({h})}, {Word({Reading('.', "", {{".", kFixed}})})}});
  FinishEnglishSentence(e_.get());
  ASSERT_EQ(e_->sentence->Count(), 2);
  // A reading holds at most nine parts after the split: p0 to p8 stay, p9 to p17 form the second
  // alternative, and p18 and p19 the third. The overflow stays inside position 0, so the full stop
  // is still at 1 and the range end does not move.
  ASSERT_EQ(GetSlotAt(e_.get(), 0)->Count(), 3);
  EXPECT_EQ(ReadingAt(0, 0)->Count(), 9);
  EXPECT_EQ(ReadingAt(0, 1)->Count(), 9);
  EXPECT_EQ(ReadingAt(0, 2)->Count(), 2);
  EXPECT_EQ(Texts(0, 1).front(), "p9");
  EXPECT_EQ(Texts(0, 2).back(), "p19");
  EXPECT_EQ(e_->sentenceClauseEnd, 1);
}

TEST_F(SentenceFinishingTest, QuotedWordClosesItsQuoteOnTheLastTranslation) {
  CWord* w = Word({Reading('n', "", {{"\"big", kFixed}, {"deal", kFixed}})});
  // The opening quote is already part of the first translation, while the closing one is owed by
  // this mark. The pass appends it to the last part, giving "deal" its quote, and resets the mark
  // to a blank so that the quote is not closed again.
  w->enclosureMark = '"';
  Sentence({{w}});
  FinishEnglishSentence(e_.get());
  EXPECT_EQ(Texts(0, 0), (std::vector<std::string>{"\"big", "deal\""}));
  EXPECT_EQ(GetWordAt(e_.get(), 0)->enclosureMark, ' ');
}

CWord* MarkedVerb(int16_t marks) {
  CHomonym* h = Reading('v', "", {{"go", kGo}});
  // Column 10 is a set of bits: 1 and 2 are the two marks, and 3 means that the verb has both.
  h->features[0][3] = 32;
  h->features[0][10] = marks;
  return Word({h});
}

// A verb without a mark counts as one of mark 1; one of mark 2 only does not.
TEST_F(SentenceFinishingTest, VerbMarkTwoGoesOnlyWhenEveryVerbHasMarkOne) {
  struct Case {
    int16_t second;
    int16_t expected;
  };
  // The first verb starts with 3. A second verb with 1 or 0 counts as having mark 1, so mark 2 is
  // taken off and 1 is left; a second verb with just mark 2 breaks the condition and the 3 stays.
  for (const Case& c : {Case{1, 1}, Case{0, 1}, Case{2, 3}}) {
    Sentence({{MarkedVerb(3)}, {MarkedVerb(c.second)}});
    FinishEnglishSentence(e_.get());
    EXPECT_EQ(ReadingAt(0, 0)->features[0][10], c.expected) << c.second;
  }
}

TEST_F(SentenceFinishingTest, SecondAlternativeLosesItsCaseMarkWhenTheCapitalIsItsSecondPart) {
  CHomonym* h = Reading('n', "", {{"sun", kFixed}, {"Sol", kFixed}});
  // The lemma equals the second translation part, "Sol", and this is where the capital sits. The
  // first part is the lower-case "sun", so a case mark for the whole alternative is not kept.
  std::strcpy(h->lemma, "Sol");
  CWord* second = Word({h});
  second->caseMark = 'L';
  Sentence({{Word({Reading('n', "", {{"sun", kFixed}})}), second}});
  FinishEnglishSentence(e_.get());
  EXPECT_EQ(GetWordAtAlt(e_.get(), 0, 1)->caseMark, ' ');
}

// A 'D' alternative: its readings join the alternative named by the digit at
// verb position 18, counted from the nearest earlier 'D' or non-verb one.
CWord* DVerb(const char* text, char at18) {
  CHomonym* h = word_fixtures::CodedReading('v', {{17, 'D'}, {18, at18}}, "", {{text, kGo, 1}});
  return Word({h});
}

TEST_F(SentenceFinishingTest, DMarkedReadingsMoveOnlyOnADigitToAnEarlierAlternative) {
  struct Case {
    char at18;
    int alternatives;
    int readingsOfFirst;
  };
  // '0' names alternative 0; 'A' (the auxiliary mark) and a target at or
  // behind the alternative itself leave it alone.
  for (const Case& c : {Case{'0', 1, 2}, Case{'A', 2, 1}, Case{'1', 2, 1}}) {
    // With '0' the reading "went" joins "go" in alternative 0 and its own alternative disappears:
    // two alternatives become one with two readings. With '1' the digit names the alternative it
    // stands in, so both stay with one reading each.
    Sentence({{Word({word_fixtures::CodedReading('v', {}, "", {{"go", kGo, 1}})}), DVerb("went", c.at18)}});
    FinishEnglishSentence(e_.get());
    EXPECT_EQ(GetSlotAt(e_.get(), 0)->Count(), c.alternatives) << c.at18;
    EXPECT_EQ(GetWordAtAlt(e_.get(), 0, 0)->homonyms.Count(), c.readingsOfFirst) << c.at18;
  }
}

}  // namespace

}  // namespace es_en
