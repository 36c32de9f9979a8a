// The verb and opener of a clause governed by a preposition: "having" before
// a participle, the tense of the neighbouring clause, "after", "before",
// "until", "in spite of the fact that".
#include "engine/spanish_english/synthesis/temporal_clause_conjunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

class TemporalConjunctionTest : public ::testing::Test {
 protected:
  // [main verb] opener [subject] verb, the opener and its clause in level 1.
  void Build(std::vector<Letter> opener, bool subject, std::vector<Letter> verb = {}) {
    std::vector<P> positions = {P{{W{1, 'v', {}, {{{3, 4}, {8, 4}}}, -1, -1, "said"}}},
                                P{{W{2, 'p', opener, {}, -1, -1, "de"}}}};
    if (subject) positions.push_back(P{{W{3, 'n', {}, {{{0, 4}, {1, 1}}}, -1, -1, "he"}}});
    positions.push_back(P{{W{4, 'v', verb, {{{3, 1}, {8, 1}}}, -1, -1, "come"}}});
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    e_->clauseStart[1] = 1;
    e_->clauseEnd[1] = static_cast<int16_t>(positions.size() - 1);
    // The verb is pushed last, so the clause's end and its predicate are the same position: 3 with
    // a subject, 2 without.
    e_->predicate[1] = static_cast<int16_t>(positions.size() - 1);
    e_->predicate[0] = 0;
    // Without a subject no candidate is set, since position 2 is then the verb itself.
    if (subject) e_->candidateGroup[1].word = 2;
    e_->subClauses[0].verb = 0;
    e_->subClauses[1].verb = e_->predicate[1];
    e_->subClauseCur = 1;
    e_->subClauseLast = 1;
  }
  CWord* Verb() { return GetWordAt(e_.get(), e_->predicate[1]); }
  std::string Opener() { return ReadingTexts(GetWordAt(e_.get(), 1)); }
  Engine e_;
};

// An opener with code 4 '4' and no subject puts "ha" in front of the verb's own translation, hence
// two translations in the one reading.
TEST_F(TemporalConjunctionTest, CodeFourGivesHavingBeforeTheParticiple) {
  Build({{3, 'a'}, {4, '4'}}, false);
  TranslateTemporalClauseConjunction(e_.get(), 1);
  CHomonym* h = Verb()->homonyms.GetAt(0);
  ASSERT_EQ(h->Count(), 2);
  EXPECT_STREQ(h->GetAt(0)->text, "ha");
  EXPECT_EQ(h->GetAt(0)->code, g_flexHeader[17] + 30);
  EXPECT_EQ(h->GetAt(0)->form, 8);
  EXPECT_EQ(h->grammarCode[21], 'I');
  EXPECT_EQ(h->grammarCode[25], 'n');
  EXPECT_EQ(h->grammarCode[11], '+');
}

TEST_F(TemporalConjunctionTest, TenseOfTheNeighbouringClauseCarriesOver) {
  struct Case {
    int16_t main, expected;
  };
  // The tense isn't simply copied: 4 gives 8, while 1 and 128 both give 2. None of the results
  // equals the 1 the governed verb starts with, so a skipped update can't pass.
  for (Case c : {Case{4, 8}, Case{1, 2}, Case{128, 2}}) {
    Build({{3, '\xA0'}}, true);
    GetWordAt(e_.get(), 0)->homonyms.GetAt(0)->features[0][3] = c.main;
    TranslateTemporalClauseConjunction(e_.get(), 1);
    EXPECT_EQ(Verb()->homonyms.GetAt(0)->features[0][3], c.expected) << c.main;
    // The governed verb is built without a value at feature index 1, so the 1 found here comes
    // from the subject "he".
    EXPECT_EQ(Verb()->homonyms.GetAt(0)->features[0][1], 1) << "the subject's rows";
    EXPECT_EQ(Opener(), "before");
  }
}

TEST_F(TemporalConjunctionTest, OpenerTextByClassLetter) {
  struct Case {
    char cls;
    const char* text;
  };
  for (Case c : {Case{'a', "after"}, Case{'\xA4', "after"}, Case{'c', "in spite of the fact that"}, Case{'h', "until"}}) {
    // The verb comes in with code 24 'n' so that the 'h' case can show it being cleared to '0';
    // the other openers leave it alone.
    Build({{3, c.cls}}, true, {{24, 'n'}});
    TranslateTemporalClauseConjunction(e_.get(), 1);
    EXPECT_EQ(Opener(), c.text);
    EXPECT_EQ(Verb()->homonyms.GetAt(0)->grammarCode[24], c.cls == 'h' ? '0' : 'n') << c.text;
  }
}

// The two bad levels lie one step outside 0 to CLAUSE_LEVELS - 1. Class 'a' would read "after" if
// a call went through, so a single check for "de" at the end covers all three calls.
TEST_F(TemporalConjunctionTest, BadLevelOrMissingPredicateDoesNothing) {
  Build({{3, 'a'}}, true);
  TranslateTemporalClauseConjunction(e_.get(), -1);
  TranslateTemporalClauseConjunction(e_.get(), CLAUSE_LEVELS);
  e_->predicate[1] = -1;
  TranslateTemporalClauseConjunction(e_.get(), 1);
  EXPECT_EQ(Opener(), "de");
}

}  // namespace

}  // namespace es_en
