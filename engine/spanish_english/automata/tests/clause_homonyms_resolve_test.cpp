// The clause-stage settling of a pronoun-or-subordinator word over hand-built
// sentences and clause frames. The fixture weights are index + 1, so a sum
// names the rules that fired; the clause services are the doubles below.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/automata/pos_decisions.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

struct Doubles {
  int16_t nominalBefore = -1;  // FindNominalBefore
  int16_t prepGovernor = 0;    // HasPrepGovernor
  int16_t argumentMask = 0;    // FindPrepGovernment
  std::vector<int16_t> indexAtLevelRules;  // subClauseCur when ApplyClauseLevelRules runs
  std::function<void(CEngine*, int16_t)> findSubject;
  std::function<void(CEngine*, int16_t)> synthesize;
  std::vector<int16_t> resolved;  // ApplyResolvedWordRule
};
Doubles g;

}  // namespace

int16_t FindNominalBefore(CEngine*, int16_t) { return g.nominalBefore; }

namespace {

int16_t FakeHasPrepGovernor(CEngine*, int16_t) { return g.prepGovernor; }
void FakeFindPrepGovernment(CEngine*, PrepositionalFrame* out, int16_t, char, int16_t, int16_t) {
  std::memset(out, 0, sizeof *out);
  out->argumentMask = g.argumentMask;
}
int16_t FakeApplyClauseLevelRules(CEngine* e, int16_t, int16_t) {
  g.indexAtLevelRules.push_back(e->subClauseCur);
  return 0;
}
void FakeFindClauseSubject(CEngine* e, int16_t k) {
  if (g.findSubject) g.findSubject(e, k);
}
void FakeSynthesizeClause(CEngine* e, int16_t k, char) {
  if (g.synthesize) g.synthesize(e, k);
}
void FakePromoteGroupToSubject(CEngine*, int16_t, char) {}
void FakeApplyResolvedWordRule(CEngine*, int16_t pos) { g.resolved.push_back(pos); }

}  // namespace

namespace {

using namespace pos_fixture;

R Of(char cls, std::vector<Letter> letters = {}) { return R{cls, {SgM}, letters}; }
W One(R r) { return W{{r}}; }
// "que": a pronoun and a subordinator reading.
W Que(char wordClass = 'X') {
  W w{{Of('m'), Of('j')}, "que"};
  w.wordClass = wordClass;
  return w;
}
const W kVerb = One(Of('v', {{130, '5'}}));
const W kNoun = One(Of('n'));
const W kPreposition = One(Of('p'));

class ResolvePosInClauseTest : public PosTest {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    g = Doubles{};
    // The clause rules reach the doubles through the driver's hooks.
    g_stageHooks.findNominalBefore = FindNominalBefore;
    g_stageHooks.findClauseSubject = FakeFindClauseSubject;
    g_stageHooks.synthesizeClause = FakeSynthesizeClause;
    g_stageHooks.hasPrepGovernor = FakeHasPrepGovernor;
    g_stageHooks.findPrepGovernment = FakeFindPrepGovernment;
    g_stageHooks.applyClauseLevelRules = FakeApplyClauseLevelRules;
    g_stageHooks.promoteGroupToSubject = FakePromoteGroupToSubject;
    g_stageHooks.applyResolvedWordRule = FakeApplyResolvedWordRule;
    unsetenv("ZELVO_POS_TRAINING");
  }
  ClauseClassSums Sums(int16_t p) { return CollectClauseEvidence(e(), p); }
  std::string ClassesAt(int p) { return Classes(GetWordAt(e(), static_cast<int16_t>(p))); }
};

void ExpectSums(const ClauseClassSums& s, int mFor, int mAgainst, int jFor, int jAgainst) {
  EXPECT_EQ(s.pronounFor, mFor);
  EXPECT_EQ(s.pronounAgainst, mAgainst);
  EXPECT_EQ(s.subordinatorFor, jFor);
  EXPECT_EQ(s.subordinatorAgainst, jAgainst);
}

TEST_F(ResolvePosInClauseTest, WithoutEvidenceNothingChanges) {
  Sentence({{kNoun}, {Que()}});
  ExpectSums(Sums(1), 0, 0, 0, 0);
  ResolvePosInClause(e(), 1);
  EXPECT_EQ(ClassesAt(1), "mj");
  EXPECT_TRUE(g.resolved.empty());  // two classes left: no follow-up rule
}

TEST_F(ResolvePosInClauseTest, EqualSupportsMakeThePronounRowTheLargest) {
  const PosCandidate rows[2] = {{'m', 50.0f, 0.0f}, {'j', 50.0f, 0.0f}};
  EXPECT_EQ(MeasurePosTable(rows, 2).maxS, 0);
}

// Step 24: P is the subject of level 1 and V1 has no government flag 4: its
// weights count twice, and with no other evidence the pronoun keeps a share
// of 1.0.
TEST_F(ResolvePosInClauseTest, TheSubjectOfLevelOneCountsTwiceAndKeepsThePronoun) {
  Sentence({{Que()}, {kVerb}});
  e()->predicate[1] = 1;
  g.findSubject = [](CEngine* engine, int16_t k) {
    if (k == 1) engine->subjects[1][0].word = 0;
  };
  ExpectSums(Sums(0), 2 * 31, 0, 0, 2 * 27);  // +m 30 and -j 26, twice
  ResolvePosInClause(e(), 0);
  EXPECT_EQ(ClassesAt(0), "m");
  EXPECT_EQ(g.resolved, std::vector<int16_t>{0});
}

// A relative "que" (pronoun 'q', subordinator 'e') with only marks before it
// has no antecedent: it stays a subordinator whatever step 24 would weigh;
// after a word, or as "lo que" (code 19 'L'), it goes through the evidence.
TEST_F(ResolvePosInClauseTest, ARelativeWithoutAntecedentIsASubordinator) {
  const W relative{{Of('m', {{3, 'q'}, {19, ' '}}), Of('j', {{3, 'e'}, {19, ' '}})}, "que"};
  const W mark = One(Of('\xAD'));
  // The relative at que, the verb after it, and the relative as the subject
  // that level 1's subject search would name.
  auto settle = [&](int16_t que) {
    e()->predicate[1] = static_cast<int16_t>(que + 1);
    g.findSubject = [que](CEngine* engine, int16_t k) {
      if (k == 1) engine->subjects[1][0].word = que;
    };
    g.resolved.clear();
    ResolvePosInClause(e(), que);
    EXPECT_EQ(g.resolved, std::vector<int16_t>{que});
    return ClassesAt(que);
  };
  Sentence({{relative}, {kVerb}});
  EXPECT_EQ(settle(0), "j");
  Sentence({{mark}, {relative}, {kVerb}});
  EXPECT_EQ(settle(1), "j");
  Sentence({{kNoun}, {relative}, {kVerb}});
  EXPECT_EQ(settle(1), "m");
  const W what{{Of('m', {{3, 'q'}, {19, 'L'}}), Of('j', {{3, 'e'}, {19, 'L'}})}, "que"};  // "lo que"
  Sentence({{what}, {kVerb}});
  EXPECT_EQ(settle(0), "m");
}

TEST_F(ResolvePosInClauseTest, NotTheSubjectOfLevelOneFavoursTheSubordinator) {
  Sentence({{Que()}, {kVerb}});
  e()->predicate[1] = 1;
  e()->subjects[1][0].word = -1;
  e()->candidateGroup[1].word = -1;
  e()->selectedValencyB[1].argumentPos = -1;
  ExpectSums(Sums(0), 0, 33, 30, 0);  // -m 32 and +j 29
  ResolvePosInClause(e(), 0);
  EXPECT_EQ(ClassesAt(0), "j");
}

// Step 27: level 0's predicate of code 13 'o' has the inanimate antecedent
// as its candidate group: +m 32 and -j 27 three times each, once the
// subordinator has support (step 2 here).
TEST_F(ResolvePosInClauseTest, AnInanimateAntecedentAsCandidateCountsThreeTimes) {
  Sentence({{kVerb}, {One(Of('m'))}, {Que()}});
  SetCodeOfClassAt(e(), 0, 'v', 13, 'o');
  e()->predicate[0] = 0;
  e()->candidateGroup[0].word = 1;
  g.prepGovernor = 1;
  ExpectSums(Sums(2), 3 * 33, 26, 21, 3 * 28);
  g.prepGovernor = 0;
  ExpectSums(Sums(2), 0, 0, 0, 0);  // no subordinator support: step 27 does not apply
}

// Step 5: the verb before P governs it, and more than two "p n" pairs lie
// between: what Sm- and Sj+ collected is discarded.
TEST_F(ResolvePosInClauseTest, MoreThanTwoPrepositionalGroupsDiscardTheGovernment) {
  g.nominalBefore = 0;
  g.argumentMask = 1;
  Sentence({{kVerb}, {kPreposition}, {kNoun}, {kPreposition}, {kNoun}, {Que()}});
  ExpectSums(Sums(5), 0, 24, 23, 0);  // two pairs: -m 23 and +j 22 stand
  Sentence({{kVerb}, {kPreposition}, {kNoun}, {kPreposition}, {kNoun}, {kPreposition}, {kNoun}, {Que()}});
  ExpectSums(Sums(7), 0, 0, 0, 0);
}

TEST_F(ResolvePosInClauseTest, AWordOfClassXTrainsNoWeight) {
  e()->posTraining = 1;
  g.prepGovernor = 1;  // step 2: -m 25 and +j 20
  struct Case {
    char wordClass;
    int pronounAgainst, subordinatorFor;  // the two weights afterwards
  };
  const Case cases[] = {{'X', 26, 21}, {'m', 25, 20}, {'j', 27, 22}};
  for (const Case& c : cases) {
    g_homonymFactors[13][25] = 26;
    g_homonymFactors[18][20] = 21;
    Sentence({{Que(c.wordClass)}});
    ResolvePosInClause(e(), 0);
    EXPECT_EQ(g_homonymFactors[13][25], c.pronounAgainst) << c.wordClass;
    EXPECT_EQ(g_homonymFactors[18][20], c.subordinatorFor) << c.wordClass;
  }
}

// The re-analysis looks for the entry of predicate[0]; when none has it as
// its verb, the current index stays where it was (and is restored after).
TEST_F(ResolvePosInClauseTest, TheSubClauseIndexStaysWithoutAnEntryOfThePredicate) {
  Sentence({{kVerb}, {kNoun}, {kVerb}, {Que()}});
  g.nominalBefore = 2;
  e()->predicate[0] = 2;
  e()->subClauseCur = 0;
  e()->subClauses[0].verb = 0;
  e()->subClauses[1].verb = 1;  // not predicate[0]
  e()->subClauses[2].verb = -1;
  Sums(3);
  ASSERT_FALSE(g.indexAtLevelRules.empty());
  EXPECT_EQ(g.indexAtLevelRules.front(), 0);
  EXPECT_EQ(e()->subClauseCur, 0);
  EXPECT_EQ(e()->clauseStart[0], e()->sentenceClauseStart);  // no earlier entry: the clause's start
  g.indexAtLevelRules.clear();
  e()->subClauses[1].verb = 2;
  e()->subClauses[2].verb = -1;
  Sums(3);
  EXPECT_EQ(g.indexAtLevelRules.front(), 1);  // the entry of the predicate
  EXPECT_EQ(e()->subClauseCur, 0);
}

// The clause synthesis of a re-analysis calls back for the opener it finds.
TEST_F(ResolvePosInClauseTest, ACallFromTheReanalysisDoesNothing) {
  Sentence({{kVerb}, {Que()}});
  g.nominalBefore = 0;
  int calls = 0;
  g.synthesize = [&calls](CEngine* engine, int16_t) {
    ++calls;
    ResolvePosInClause(engine, 1);
  };
  ResolvePosInClause(e(), 1);
  EXPECT_GE(calls, 1);
  EXPECT_EQ(ClassesAt(1), "mj");
}

}  // namespace

}  // namespace es_en
