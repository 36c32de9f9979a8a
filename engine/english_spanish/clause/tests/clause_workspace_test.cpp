// The clause element list, the predicate list and the renumbering.
#include "engine/english_spanish/clause/clause_workspace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

class ClauseWorkspaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(engine, nullptr);
    SentenceBuilder(engine.get(), {"n00ec", "v3e0p", "n00ec", "p0", "n00ec"});
    // Elements 1..5 over words 1..5; level 1 spans elements 2..4.
    ClauseWorkspace& c = engine->clause;
    c.elementCount = 5;
    for (int16_t k = 1; k <= 5; ++k) c.elementStart[k] = c.elementHead[k] = k;
    c.levelFirst[1] = 2;
    c.levelLast[1] = 4;
    c.predicateCount = 2;
    c.predicates[0] = 2;
    c.predicates[1] = 4;
    c.levelElementCount[1] = 2;
    c.levelElements[1][0] = 3;
    c.levelElements[1][1] = 5;
    c.levelIntroducer[1] = 4;
  }
  void TearDown() override { FreeSpanList(&engine->spanList); }
  ClauseVariant& AddVariant(int16_t first, int16_t last) {
    auto* node = new SpanNode;
    node->variant.first = first;
    node->variant.last = last;
    node->variant.introducer = last;
    SpanList& list = engine->spanList;
    node->prev = list.tail;
    (list.tail != nullptr ? list.tail->next : list.head) = node;
    list.tail = node;
    return node->variant;
  }
  EnginePtr engine = MakeTestEngine();
};

TEST_F(ClauseWorkspaceTest, InsertionAtALevelsFirstAndLastElement) {
  struct Case {
    int16_t k;
    int16_t after;
    int16_t result;
    int16_t first;  // of level 1 afterwards
    int16_t last;
  };
  const Case cases[] = {
      {4, 1, 1, 2, 5},  // after the last: the level grows by the new element
      {2, 0, 1, 2, 5},  // before the first: the new element is the level's first
      {2, 1, 1, 2, 5},
      {4, 0, 1, 2, 5},
      {6, 0, 1, 2, 4},  // at the end, outside the level
      {0, 0, 0, 2, 4},  // refused: position 0
      {6, 1, 0, 2, 4},  // refused: past the end
  };
  for (const Case& c : cases) {
    SetUp();
    int16_t mine = 4;
    int16_t registered = 5;
    RegisterIndexVariable(engine.get(), &registered, kIndexClears);
    EXPECT_EQ(InsertClauseElement(engine.get(), c.k, c.after, {&mine}), c.result) << c.k << c.after;
    UnregisterIndexVariable(engine.get(), &registered);
    const ClauseWorkspace& w = engine->clause;
    EXPECT_EQ(w.levelFirst[1], c.first) << c.k << c.after;
    EXPECT_EQ(w.levelLast[1], c.last) << c.k << c.after;
    if (c.result == 0) {
      EXPECT_EQ(w.elementCount, 5);
      continue;
    }
    const int16_t n = c.after != 0 ? int16_t(c.k + 1) : c.k;
    EXPECT_EQ(w.elementCount, 6);
    EXPECT_EQ(w.elementHead[n], 0);
    EXPECT_EQ(w.predicates[1], 4 >= n ? 5 : 4);
    EXPECT_EQ(w.levelElements[1][1], 5 >= n ? 6 : 5);
    EXPECT_EQ(mine, 4 >= n ? 5 : 4);
    EXPECT_EQ(registered, 5 >= n ? 6 : 5);
  }
}

TEST_F(ClauseWorkspaceTest, RemovalRenumbersByKind) {
  int16_t clears = 3, keeps = 3, movesDown = 3, later = 4, earlier = 2, laterKeeps = 5;
  ASSERT_EQ(RemoveClauseElement(engine.get(), 3,
                                {{&clears, kIndexClears}, {&keeps, kIndexKeeps}, {&movesDown, kIndexMovesDown},
                                 {&later, kIndexClears}, {&earlier, kIndexMovesDown}, {&laterKeeps, kIndexKeeps}}),
            1);
  EXPECT_EQ(clears, 0);
  EXPECT_EQ(keeps, 3);
  EXPECT_EQ(movesDown, 2);
  EXPECT_EQ(later, 3);
  EXPECT_EQ(earlier, 2);
  EXPECT_EQ(laterKeeps, 4);
  const ClauseWorkspace& c = engine->clause;
  EXPECT_EQ(c.elementCount, 4);
  EXPECT_EQ(c.elementHead[3], 4);
  EXPECT_EQ(c.predicates[1], 3);
  EXPECT_EQ(c.levelElements[1][0], 2);  // the removed element's index moves to the one before
  EXPECT_EQ(c.levelLast[1], 3);
  EXPECT_EQ(RemoveClauseElement(engine.get(), 5), 0);
  EXPECT_EQ(RemoveClauseElement(engine.get(), 0), 0);
}

TEST_F(ClauseWorkspaceTest, SpanVariantsFollowARemoval) {
  ClauseVariant& v = AddVariant(3, 5);
  ASSERT_EQ(RemoveClauseElement(engine.get(), 5), 1);
  EXPECT_EQ(v.last, 4);  // its last element went: the one before ends it
  ASSERT_EQ(RemoveClauseElement(engine.get(), 3), 1);
  EXPECT_EQ(v.first, 3);  // its first went: the one that followed begins it
  EXPECT_EQ(v.last, 3);
  ASSERT_EQ(InsertClauseElement(engine.get(), 1, 0), 1);
  EXPECT_EQ(v.first, 4);
  EXPECT_EQ(v.introducer, 5);  // it named the removed last element: lowered only above it
}

TEST_F(ClauseWorkspaceTest, InsertPredicateAtTheEndAndPastIt) {
  ClauseWorkspace& c = engine->clause;
  EXPECT_EQ(InsertPredicate(engine.get(), 1, 5, 1), 1);
  EXPECT_EQ(c.predicateCount, 3);
  EXPECT_EQ(c.predicates[2], 5);
  EXPECT_EQ(c.insertionLogCount, 1);
  EXPECT_EQ(c.insertionLog[0], 2);
  EXPECT_EQ(InsertPredicate(engine.get(), 3, 6, 1), 0);
  EXPECT_EQ(c.predicateCount, 3);
  EXPECT_EQ(c.insertionLogCount, 1);
  c.predicateCount = kPredicateMax;
  EXPECT_EQ(InsertPredicate(engine.get(), 0, 6, 0), 0);
}

TEST_F(ClauseWorkspaceTest, InsertPredicateShiftsTheLevels) {
  ClauseWorkspace& c = engine->clause;
  c.currentLevel = 1;
  c.levelPredicate[1] = 2;
  c.levelPredicate[2] = 1;
  c.levelPredicate[kLevelMax + 1] = 1;  // the scratch level is never renumbered
  c.levelPredicateShift = 0;
  ASSERT_EQ(InsertPredicate(engine.get(), 1, 3, 0), 1);
  EXPECT_EQ(c.levelPredicateShift, 1);
  EXPECT_EQ(c.levelPredicate[1], 3);
  EXPECT_EQ(c.levelPredicate[2], 1);
  EXPECT_EQ(c.levelPredicate[kLevelMax + 1], 1);
  EXPECT_EQ(c.predicates[1], 3);
  EXPECT_EQ(c.predicates[2], 4);
}

TEST_F(ClauseWorkspaceTest, TwoHundredFiftyFirstElementReplacesTheLast) {
  ClauseWorkspace& c = engine->clause;
  c.elementCount = 0;
  char code[kCodeSize + 1];
  std::memcpy(code, engine->words[1].code, kCodeSize);
  code[kCodeSize] = '\0';
  for (int k = 1; k <= kElementMax; ++k) AddClauseElement(engine.get(), code, static_cast<int16_t>(k), 1);
  c.predicateCount = 2;
  c.predicates[0] = 100;
  c.predicates[1] = kElementMax;
  AddClauseElement(engine.get(), code, 7, 2);
  EXPECT_EQ(c.elementCount, kElementMax);
  EXPECT_EQ(c.elementStart[kElementMax], 7);
  EXPECT_EQ(c.elementHead[kElementMax], 2);
  EXPECT_EQ(c.predicateCount, 1);
  EXPECT_EQ(c.predicates[1], 0);
}

TEST_F(ClauseWorkspaceTest, AddedElementKeepsTheHeadWordsMarks) {
  ClauseWorkspace& c = engine->clause;
  c.elementCount = 0;
  SetCodeLetter(engine.get(), 2, 29, 'x');
  SetCodeLetter(engine.get(), 2, 1232, 'z');
  char code[kCodeSize + 1];
  std::memset(code, '7', kCodeSize);
  code[kCodeSize] = '\0';
  AddClauseElement(engine.get(), code, 1, 2);
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1), '7');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 29), 'x');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 30), ' ');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1232), 'z');
}

TEST_F(ClauseWorkspaceTest, ScopeRegistersUntilItEnds) {
  ClauseWorkspace& c = engine->clause;
  int16_t a = 4;
  int16_t b = 3;
  auto removeInScope = [&]() -> int {
    CIndexVariableScope scope(engine.get(), {{&a, kIndexClears}, {&b, kIndexMovesDown}});
    if (c.indexVariableCount != 2) return 0;
    RemoveClauseElement(engine.get(), 3);
    return 1;  // the scope ends on this early way out too
  };
  EXPECT_EQ(removeInScope(), 1);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c.indexVariableCount, 0);
  // Past the registry's room a registration is ignored; unregistering keeps order.
  std::vector<int16_t> many(kIndexVariableMax + 1, 1);
  for (int16_t& v : many) RegisterIndexVariable(engine.get(), &v, kIndexClears);
  EXPECT_EQ(c.indexVariableCount, kIndexVariableMax);
  UnregisterIndexVariable(engine.get(), &many[0]);  // not the last one: nothing
  EXPECT_EQ(c.indexVariableCount, kIndexVariableMax);
  UnregisterIndexVariable(engine.get(), &many[kIndexVariableMax - 1]);
  EXPECT_EQ(c.indexVariableCount, kIndexVariableMax - 1);
  c.indexVariableCount = 0;
}

}  // namespace
}  // namespace en_es
