// The frame of the coordination pass: which positions the scans examine,
// when the pass repeats, and how a rule that moves the cursor is followed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/tests/coordination_fixtures.h"

namespace es_en {

namespace {

using namespace coordination_fixtures;

std::vector<int> g_examined;
int g_phraseRuns = 0;
int g_firstScanRuns = 0;

void CountPhraseRules(CEngine*, int16_t) { ++g_phraseRuns; }

PhraseStep Record(CEngine*, CoordinationScan& s, int16_t) {
  g_examined.push_back(s.pos);
  return PhraseStep::kNextRule;
}

// Joins positions 1 and 2 once, at position 1 of the first pass.
PhraseStep JoinOnce(CEngine* e, CoordinationScan&, int16_t) {
  if (g_firstScanRuns++ == 1) JoinPositionRange(e, 1, 2, 1);
  return PhraseStep::kNextRule;
}

// At position 2, the position before is taken into it and becomes the cursor.
PhraseStep TakeThePositionBefore(CEngine* e, CoordinationScan& s, int16_t) {
  if (s.pos != 2 || e->sentence->GetAt(1)->Count() > 1) return PhraseStep::kNextRule;
  JoinPositionRange(e, 1, 2, 2);
  s.pos = 1;
  return PhraseStep::kSamePosition;
}

struct FrameFixture : ::testing::Test {
  void SetUp() override {
    g_examined.clear();
    g_phraseRuns = g_firstScanRuns = 0;
    Build(e.get(), {Word(1, Noun()), Word(2, Noun()), Word(3, Noun()), Punct(4, '.')});
  }
  void Run(std::vector<CoordinationRule> first, std::vector<CoordinationRule> second = {}) {
    first_ = std::move(first);
    second_ = std::move(second);
    CoordinationPasses passes{&CountPhraseRules, {first_.data(), first_.size()}, {second_.data(), second_.size()}, {}};
    TranslateCoordinationWith(e.get(), 0, passes);
  }
  clause_fixtures::Engine e;
  std::vector<CoordinationRule> first_, second_;
};

TEST_F(FrameFixture, LevelWhoseStartLiesBehindItsEndRunsThePhraseRulesOnly) {
  e->clauseStart[0] = 3;
  e->clauseEnd[0] = 2;
  Run({&Record}, {&Record});
  EXPECT_EQ(g_phraseRuns, 1);
  EXPECT_TRUE(g_examined.empty());
}

TEST_F(FrameFixture, BothScansExamineEveryPositionOnceWhenNothingJoins) {
  Run({&Record}, {&Record});
  EXPECT_EQ(g_phraseRuns, 1);
  EXPECT_EQ(g_examined, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
}

TEST_F(FrameFixture, PassThatShortensTheLevelRunsAgainWithThePhraseRules) {
  Run({&JoinOnce, &Record});
  EXPECT_EQ(g_phraseRuns, 2);
  EXPECT_EQ(e->clauseEnd[0], 2);
  EXPECT_EQ(Layout(e.get()), "w1 | [w2] w3 | w4");
}

TEST_F(FrameFixture, CursorMovedToAnEarlierPositionIsExaminedAgainFromThere) {
  Run({&TakeThePositionBefore, &Record});
  // Position 2 is taken into 1; the scan goes on at 1 with the first rule.
  EXPECT_EQ((std::vector<int>(g_examined.begin(), g_examined.begin() + 4)), (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(FrameFixture, RuleThatNeverShortensTheLevelCannotHoldTheScan) {
  const CoordinationRule again = [](CEngine*, CoordinationScan&, int16_t) { return PhraseStep::kSamePosition; };
  Run({again});
  EXPECT_EQ(g_phraseRuns, 1);
}

TEST_F(FrameFixture, LevelOutsideTheStoreChangesNothing) {
  TranslateCoordination(e.get(), CLAUSE_LEVELS);
  TranslateCoordination(e.get(), -1);
  EXPECT_EQ(Layout(e.get()), "w1 | w2 | w3 | w4");
}

}  // namespace

}  // namespace es_en
