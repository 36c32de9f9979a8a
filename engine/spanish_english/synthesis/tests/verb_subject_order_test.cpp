// Subject order and dummy subjects over small clauses: the exchange of a
// subject word before the verb with a candidate behind it, the opener "let",
// the candidate kept behind "there", and the rules that must not act.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
const Rows kThirdPresent{{{0, 4}, {1, 1}, {3, 2}, {5, 4}, {6, 1}, {8, 2}, {10, 1}}};
const Rows kThirdSubjunctive{{{0, 4}, {1, 1}, {3, 32}, {5, 4}, {6, 1}, {8, 32}, {10, 1}}};
const Rows kNoun{{{0, 4}, {1, 1}, {2, 1}}};

class SubjectOrderTest : public ::testing::Test {
 protected:
  // One level-0 clause over the positions; predicate and candidate given.
  void Clause(const std::vector<P>& positions, int16_t predicate, int16_t candidate) {
    BuildSentence(engine_.get(), positions);
    ClearStore(engine_.get());
    engine_->clauseStart[0] = 0;
    engine_->clauseEnd[0] = engine_->sentenceClauseEnd = int16_t(positions.size() - 1);
    engine_->predicate[0] = predicate;
    engine_->candidateGroup[0].word = candidate;
  }
  const char* Translation(int16_t pos) {
    TranslationVariant* t = GetTranslationAt(engine_.get(), pos, 0, 0);
    return t != nullptr ? t->text : "";
  }
  Engine engine_;
};

TEST_F(SubjectOrderTest, SubjectBeforeVerbAndCandidateBehindItChangePlaces) {
  Clause({P{{W{1, 'n', {}, kNoun}}}, P{{W{2, 'v', {}, kThirdPresent}}}, P{{W{3, 'n', {}, kNoun}}}}, 1, 2);
  engine_->subjects[0][0].word = 0;
  PromoteSubjectBeforePredicate(engine_.get(), 0);
  EXPECT_EQ(engine_->candidateGroup[0].word, 0);
  EXPECT_EQ(engine_->subjects[0][0].word, 2);
  EXPECT_EQ(GetCodeOfClassAt(engine_.get(), 1, 'v', 16), 'P');
  EXPECT_EQ(GetCodeOfClassAt(engine_.get(), 1, 'v', 20), 'S');
  EXPECT_EQ(engine_->subjects[0][0].subCode, '\xA1');
}

TEST_F(SubjectOrderTest, CandidateMovesBehindUnlessAnInterrogativeDeterminerHeadsTheSubject) {
  // cuantos libros | tiene | el: the determiner is the group's first word, the noun its current one
  for (const char det5 : {'0', 'q'}) {
    const W det{1, 's', {{5, det5}}};
    Clause({P{{det, W{2, 'n', {}, kNoun}}, 1, 0, 1}, P{{W{3, 'v', {}, kThirdPresent}}}, P{{W{4, 'n', {}, kNoun}}}}, 1,
           2);
    engine_->subjects[0][0].word = 0;
    MoveCandidateBehindPredicate(engine_.get(), 0);
    EXPECT_EQ(GetCodeOfClassAt(engine_.get(), 1, 'v', 16), det5 == 'q' ? '0' : 'P') << det5;
    EXPECT_EQ(engine_->candidateGroup[0].word, det5 == 'q' ? 2 : 0) << det5;
  }
}

TEST_F(SubjectOrderTest, OpenerBeforeSubjunctiveInAnExclamationBecomesLet) {
  for (const char* opener : {"que", "let"}) {
    Clause({P{{W{1, 'j', {{3, 'e'}}, {}, -1, -1, opener}}}, P{{W{2, 'v', {}, kThirdSubjunctive}}},
            P{{W{3, 'n', {}, kNoun}}}, P{{W{4, '!'}}}},
           1, 2);
    engine_->clauseEnd[0] = 2;
    InsertDummySubject(engine_.get(), 0);
    EXPECT_STREQ(Translation(0), "let") << opener;
    EXPECT_EQ(engine_->sentence->Count(), 4) << opener;
    EXPECT_EQ(engine_->candidateGroup[0].word, 2) << opener;
  }
}

TEST_F(SubjectOrderTest, NounCandidateBehindTheVerbStaysTheCandidateBehindThere) {
  Clause({P{{W{1, 'v', {}, kThirdPresent}}}, P{{W{2, 'n', {}, kNoun}}}}, 0, 1);
  engine_->trackedPosition = -1;
  InsertDummySubject(engine_.get(), 0);
  EXPECT_EQ(GetWordAt(engine_.get(), engine_->candidateGroup[0].word)->wordId, 2);
  EXPECT_EQ(engine_->trackedPosition, -1);
}

TEST_F(SubjectOrderTest, RulesThatMustNotAct) {
  // An empty candidate is not moved behind the predicate.
  Clause({P{{W{1, 'n', {}, kNoun}}}, P{{W{2, 'v', {}, kThirdPresent}}}, P{{W{3, 'n', {}, kNoun}}}}, 1, -1);
  engine_->subjects[0][0].word = 0;
  MoveCandidateBehindPredicate(engine_.get(), 0);
  for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(GetWordAt(engine_.get(), i)->wordId, i + 1);
  EXPECT_EQ(GetCodeOfClassAt(engine_.get(), 1, 'v', 16), '0');
  // Level 0 has no governing verb of saying.
  Clause({P{{W{1, 'v', {}, kThirdSubjunctive}}}}, 0, -1);
  engine_->predicate[0] = 0;
  MarkVerbUnderReportingVerb(engine_.get(), 0);
  EXPECT_EQ(GetCodeOfClassAt(engine_.get(), 0, 'v', 23), '0');
  // Levels outside the frame are refused.
  InsertDummySubject(engine_.get(), 7);
  PromoteSubjectBeforePredicate(engine_.get(), -1);
}

}  // namespace

}  // namespace es_en
