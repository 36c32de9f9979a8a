// The level entry (comma rules, backward scan, post-scan test), the
// connector scan and the level push, the nested-level pass with its end
// rules, and the nested stretch end search, on small clause fixtures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/nested_stretch_end.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/clause/clause_rules.h"

namespace en_es {

// A preposition before a connector takes the level's start with it.
int g_classifyCalls = 0;
void ClassifyIntroducer(CEngine* e, int16_t* k, int16_t flag) {
  ++g_classifyCalls;
  ClauseWorkspace& c = e->clause;
  const int16_t L = c.currentLevel;
  if (*k > 1 && e->words[c.elementHead[*k - 1]].code[0] == 'p') --*k;
  if (flag) c.levelKind[L + 1] = 'j';
}

// The pieces the transfer receives, in order.
std::vector<std::pair<int, int>> g_pieces;
void PrepareVariantTransfer(CEngine*, ClauseVariant* v) { g_pieces.push_back({v->first, v->last}); }

namespace {


class LevelEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_classifyCalls = 0;
    g_pieces.clear();
  }
  void TearDown() override { FreeSpanList(&engine->spanList); }

  // One element per word.
  void Clause(const std::vector<std::string>& words, std::initializer_list<int16_t> predicates) {
    SentenceBuilder builder(engine.get());
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    SetOneWordElements(engine.get(), int16_t(words.size()));
    SetPredicates(engine.get(), predicates);
    engine->groups.groupCount = int16_t(words.size());
    engine->groups.clauseCount = 1;
  }
  // Level 1 entered for predicate pred with its floor at element 1.
  void EnterLevelOne(int16_t pred = 1, int16_t floor = 1) {
    ClauseWorkspace& c = engine->clause;
    c.currentLevel = 1;
    c.levelFirst[1] = floor;
    c.scanFloor[1] = floor;
    c.levelPredicate[1] = pred;
    for (int L = 1; L < kLevelSlots; ++L) {
      c.levelKind[L] = ' ';
      std::strcpy(c.levelCode[L], " ");
    }
    frame.pred = pred;
    frame.cur = floor;
    PrepareCurrentLevel(engine.get(), &frame);
    c.scanTop[1] = int16_t(c.predicates[pred - 1] - 1);
  }
  std::vector<std::pair<int, int>> Recorded() const {
    std::vector<std::pair<int, int>> out;
    for (const SpanNode* n = engine->spanList.head; n != nullptr; n = n->next)
      out.push_back({n->variant.first, n->variant.last});
    return out;
  }
  ClauseWorkspace& C() { return engine->clause; }
  EnginePtr engine = MakeTestEngine();
  ClauseFrame frame;
};

using Pieces = std::vector<std::pair<int, int>>;

// ---- Level entry --------------------------------------------------------------------

TEST_F(LevelEntryTest, BackwardScanPushesAtTheConnectorUnlessACommaPairHidesIt) {
  // "The man who came said": the connector opens a level.
  Clause({"n", "j", "v", "v"}, {4});
  EnterLevelOne();
  EXPECT_EQ(RunLevelEntryRules(engine.get(), &frame), ClauseStage::kLevelPush);
  EXPECT_EQ(frame.pushConnector, 2);
  EXPECT_EQ(C().levelKind[2], 'j');
  EXPECT_EQ(C().levelCode[2][0], 'j');

  // "The man, who came, said": the stretch between the commas is passed over.
  Clause({"n", ",", "j", "v", ",", "v"}, {6});
  EnterLevelOne();
  EXPECT_EQ(RunLevelEntryRules(engine.get(), &frame), ClauseStage::kLevelBody);
  EXPECT_EQ(frame.noCommaFlag, 0);
  EXPECT_EQ(C().levelKind[2], ' ');
}

TEST_F(LevelEntryTest, OpeningBracketPushesKindBAndSeeBecomesVer) {
  Clause({"n", "(", "v 24=s", "n", ")"}, {3});
  EnterLevelOne();
  EXPECT_EQ(RunLevelEntryRules(engine.get(), &frame), ClauseStage::kLevelPush);
  EXPECT_EQ(frame.pushConnector, 2);
  EXPECT_EQ(C().levelKind[2], 'B');
  EXPECT_EQ(C().openBrackets, 1);
  EXPECT_STREQ(engine->words[3].translation, "ver#");
}

TEST_F(LevelEntryTest, BracketPairOfAnEarlierTurnStillCounts) {
  Clause({"n", "(", "v 24=s", "n", ")"}, {3});
  EnterLevelOne();
  C().closeBrackets = 1;  // a ')' met in an earlier turn
  RunLevelEntryRules(engine.get(), &frame);
  EXPECT_NE(C().levelKind[2], 'B');
  EXPECT_EQ(C().openBrackets, 1);
  EXPECT_STRNE(engine->words[3].translation, "ver#");
}

TEST_F(LevelEntryTest, ScanInsideBracketsNarrowsTheLevelAfterTheOuterClose) {
  Clause({"(", "a", ")", "a", "v"}, {5});
  EnterLevelOne(1, 2);
  EXPECT_EQ(RunLevelEntryRules(engine.get(), &frame), ClauseStage::kLevelBody);
  EXPECT_EQ(C().scanFloor[1], 4);
  EXPECT_EQ(C().levelFirst[1], 4);
  EXPECT_EQ(C().levelIntroducer[1], 0);
}

TEST_F(LevelEntryTest, HowBeforeAnInfinitiveStopsTheScanWithoutAPush) {
  Clause({"jh", "a", "i", "v"}, {4});
  EnterLevelOne();
  EXPECT_EQ(RunLevelEntryRules(engine.get(), &frame), ClauseStage::kLevelBody);
  Clause({"jw", "a", "i", "v"}, {4});
  EnterLevelOne();
  EXPECT_EQ(RunLevelEntryRules(engine.get(), &frame), ClauseStage::kLevelPush);
}

// ---- Connector scan and push --------------------------------------------------------------

TEST_F(LevelEntryTest, ConnectorScanPushesOnlyAfterMoreThanADeterminer) {
  struct Case {
    std::vector<std::string> words;
    int16_t predicate;
    bool pushed;
    int16_t at;
  };
  const Case cases[] = {
      {{"n", "j", "n", "v"}, 4, true, 2},
      {{"j", "n", "v"}, 3, false, 1},
      {{"d", "j", "n", "v"}, 4, false, 2},
      {{"n", "p", "j", "n", "v"}, 5, true, 2},  // "in which": the start moves to the preposition
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.words.size());
    Clause(k.words, {k.predicate});
    EnterLevelOne();
    C().levelIntroducer[1] = 0;
    const ClauseStage stage = RunConnectorScan(engine.get(), &frame);
    EXPECT_EQ(stage == ClauseStage::kLevelPush, k.pushed);
    EXPECT_EQ(frame.cur, k.at);
    if (!k.pushed) {
      EXPECT_EQ(C().levelKind[1], 'j');
      EXPECT_EQ(C().levelKind[2], ' ');
      EXPECT_EQ(C().levelCode[1][0], 'j');
    }
  }
  EXPECT_EQ(g_classifyCalls, 1);
}

TEST_F(LevelEntryTest, PushMovesTheEnclosingLevelOnOrClosesTheTurn) {
  Clause({"n", "j", "v", "n", "v", "n"}, {3, 5});
  EnterLevelOne();
  frame.pushConnector = 2;
  EXPECT_EQ(PushLevel(engine.get(), &frame), ClauseStage::kLevelBody);
  EXPECT_EQ(C().currentLevel, 2);
  EXPECT_EQ(C().levelPredicate[2], 1);
  EXPECT_EQ(C().levelPredicate[1], 2);
  EXPECT_EQ(C().levelVerbElement[1], 5);
  EXPECT_EQ(C().levelFirst[2], 2);
  EXPECT_EQ(C().scanFloor[2], 2);

  // The last predicate: the pushed level goes to the turn close.
  Clause({"n", "v", "j", "m", "v"}, {2, 5});
  EnterLevelOne(2, 3);
  frame.pushConnector = 3;
  EXPECT_EQ(PushLevel(engine.get(), &frame), ClauseStage::kTurnClose);
  EXPECT_EQ(C().currentLevel, 2);
  EXPECT_EQ(C().levelFirst[2], 3);

  // At level 3 there is no deeper level.
  C().currentLevel = 3;
  C().levelFirst[4] = 0;
  EXPECT_EQ(PushLevel(engine.get(), &frame), ClauseStage::kLevelBody);
  EXPECT_EQ(C().currentLevel, 3);
  EXPECT_EQ(C().levelFirst[4], 0);
}

// ---- Through the frame -----------------------------------------------------------------

TEST_F(LevelEntryTest, RelativeClauseBecomesAMarkedPieceOfItsOwn) {
  // "The woman who reads the book is my sister."
  Clause({"n", "jw", "v", "n", "v", "n"}, {3, 5});
  int16_t last = 6;
  ASSERT_EQ(RunClauseRules(engine.get(), &last, 0), 1);
  bool relative = false;
  for (const auto& p : g_pieces) relative |= p == std::pair<int, int>{2, 4};
  EXPECT_TRUE(relative) << g_pieces.size();
}

TEST_F(LevelEntryTest, ConnectorsNestedFourDeepStayWithinThreeLevels) {
  Clause({"n", "j", "n", "j", "n", "j", "n", "j", "v", "v", "v", "v", "v"}, {9, 10, 11, 12, 13});
  int16_t last = 13;
  ASSERT_EQ(RunClauseRules(engine.get(), &last, 0), 1);
  EXPECT_LE(C().currentLevel, kLevelMax);
  for (const auto& p : g_pieces) EXPECT_LE(p.first, p.second);
}

// ---- Nested levels ------------------------------------------------------------------------

// Level 2 pushed at element `at` for predicate 1, level 1 on predicate 2.
void PushedLevelTwo(CEngine* e, ClauseFrame* f, int16_t at) {
  ClauseWorkspace& c = e->clause;
  f->pushConnector = at;
  ASSERT_EQ(PushLevel(e, f), ClauseStage::kLevelBody);
  c.levelKind[3] = ' ';
  ASSERT_EQ(c.currentLevel, 2);
}

TEST_F(LevelEntryTest, NestedStretchEndsBeforeTheNextPredicateAndADeterminer) {
  // "The woman who reads the book is ...": 2..4 recorded, level 1 resumes.
  Clause({"n", "jw", "v", "n", "v", "n"}, {3, 5});
  EnterLevelOne();
  PushedLevelTwo(engine.get(), &frame, 2);
  C().levelIntroducer[1] = 1;
  RunLevelBody(engine.get(), &frame);
  EXPECT_EQ(Recorded(), (Pieces{{2, 4}}));
  EXPECT_EQ(engine->words[2].code[1322 - 1], 'b');
  EXPECT_EQ(engine->words[4].code[1283 - 1], 'e');
  EXPECT_EQ(C().currentLevel, 1);
  EXPECT_EQ(frame.pred, 2);

  // A stretch ending in "the" ('t' at 5) ends one element earlier.
  FreeSpanList(&engine->spanList);
  Clause({"n", "jw", "v", "n", "d000t", "v", "n"}, {3, 6});
  EnterLevelOne();
  PushedLevelTwo(engine.get(), &frame, 2);
  C().levelIntroducer[1] = 1;
  RunLevelBody(engine.get(), &frame);
  EXPECT_EQ(Recorded(), (Pieces{{2, 4}}));
}

TEST_F(LevelEntryTest, ParentheticalSaidGetsBracketCodes) {
  // "... who came , he said , left ...": n j v , m v , v n
  Clause({"n", "jw", "v", ",", "m00e1r", "v", ",", "v", "n"}, {3, 6, 8});
  EnterLevelOne();
  PushedLevelTwo(engine.get(), &frame, 2);
  RunLevelBody(engine.get(), &frame);
  EXPECT_EQ(engine->words[4].code[0], '(');
  EXPECT_EQ(engine->words[7].code[0], ')');
  ASSERT_FALSE(Recorded().empty());
  EXPECT_EQ(Recorded()[0], (std::pair<int, int>{2, 3}));  // ends three before "said"
}

TEST_F(LevelEntryTest, TwoConnectorsBetweenThePredicatesStartTheScanAtTheLowerOne) {
  Clause({"n", "jw", "v", "n", "jw", "n", "jw", "v", "v"}, {3, 8, 9});
  EnterLevelOne();
  PushedLevelTwo(engine.get(), &frame, 2);
  RunLevelBody(engine.get(), &frame);
  ASSERT_FALSE(Recorded().empty());
  EXPECT_EQ(Recorded()[0], (std::pair<int, int>{2, 4}));
}

TEST_F(LevelEntryTest, BracketsBeyondTheSixthAreIgnored) {
  // Eight unmatched ')' between the predicates: one connector, no overrun.
  Clause({"n", "jw", "v", ")", ")", ")", ")", ")", ")", ")", ")", "v", "n"}, {3, 12});
  EnterLevelOne();
  PushedLevelTwo(engine.get(), &frame, 2);
  RunLevelBody(engine.get(), &frame);
  ASSERT_FALSE(Recorded().empty());
  EXPECT_EQ(Recorded()[0].first, 2);
  EXPECT_LE(C().currentLevel, 2);
}

TEST_F(LevelEntryTest, PronounTestThatWouldRepeatUnchangedLeavesTheLevel) {
  // The level starts at the pronoun after its own predicate: clearing the
  // next level's kind changes nothing, so the pass must not run again.
  Clause({"n", "jw", "v", "m00e1r", "v", "n"}, {3, 5});
  EnterLevelOne();
  PushedLevelTwo(engine.get(), &frame, 2);
  C().levelFirst[2] = 4;
  RunLevelBody(engine.get(), &frame);
  EXPECT_EQ(C().currentLevel, 1);
  EXPECT_EQ(frame.pred, 2);
}

TEST_F(LevelEntryTest, NextPredicateAsTheLastGroupClosesTheTurn) {
  Clause({"n", "jw", "v", "n", "v"}, {3, 5});
  EnterLevelOne();
  PushedLevelTwo(engine.get(), &frame, 2);
  frame.pred = 2;  // the nested level already holds the last predicate
  EXPECT_EQ(RunLevelBody(engine.get(), &frame), ClauseStage::kTurnClose);
}

// ---- Nested stretch end ------------------------------------------------------------------------

TEST_F(LevelEntryTest, StretchEndWithoutSubjectIsZeroAndKeepsTheKind) {
  Clause({"n", "jw", "v", "a", "a", "v"}, {3, 6});
  EnterLevelOne();
  C().levelKind[2] = 'x';
  EXPECT_EQ(FindNestedStretchEnd(engine.get(), 1, 2), 0);
  EXPECT_EQ(C().levelKind[2], 'x');
}

TEST_F(LevelEntryTest, StretchEndSkipsBracketsAndFindsAZeroRelative) {
  // "... says ( the man ) book he reads": nothing inside the brackets is chosen.
  Clause({"n", "v 10=g", "n", "v"}, {2, 4});
  EnterLevelOne();
  EXPECT_EQ(FindNestedStretchEnd(engine.get(), 1, 2), 3);
  EXPECT_EQ(C().levelKind[2], '\xA3');
  EXPECT_EQ(engine->words[3].code[1125 - 1], 'g');

  Clause({"n", "v", "(", "n", ")", "v"}, {2, 6});
  EnterLevelOne();
  EXPECT_EQ(FindNestedStretchEnd(engine.get(), 1, 2), 0);
}

TEST_F(LevelEntryTest, StretchEndStartsBeforeAnEarlierComma) {
  // A comma right before the next predicate and another further back: the
  // noun between the commas is not chosen.
  Clause({"n", "v", "a", "n", "a", ",", "n", ",", "v"}, {2, 9});
  EnterLevelOne();
  EXPECT_EQ(FindNestedStretchEnd(engine.get(), 1, 2), 4);
}

}  // namespace
}  // namespace en_es
