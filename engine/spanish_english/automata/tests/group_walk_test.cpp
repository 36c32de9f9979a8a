// The shared group-automaton walk over small hand-built node tables, and the
// noun-group driver over word lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/spanish_english/automata/group_noun_walk.h"
#include "engine/spanish_english/automata/group_walk.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

using word_fixtures::CodedReading;
using word_fixtures::EngineWithWords;
using word_fixtures::Word;

// Test codes: condition 0 always holds, 1 holds when the word's text starts
// with the argument; action 1 advances, 2 moves back, 3 advances by two;
// every action is logged as "node-action@position".
std::vector<std::string> g_log;

int TestCode(CEngine* e, int16_t p, int16_t code, uint8_t argument) {
  if (code == 0) return 1;
  const char* text = GetWordTextAt(e, p);
  return code == 1 && text != nullptr && static_cast<uint8_t>(text[0]) == argument;
}

void ActCode(CEngine*, int16_t code, int16_t& p) {
  g_log.push_back(std::to_string(code) + "@" + std::to_string(p));
  if (code == 1) ++p;
  if (code == 2) --p;
  if (code == 3) p = static_cast<int16_t>(p + 2);
}

constexpr uint8_t R = kReturnFlag;

struct Table {
  std::vector<AutomatonNode> nodes;  // nodes[0] unused
  GroupAutomaton automaton() const {
    return {nodes.data(), static_cast<int16_t>(nodes.size() - 1), TestCode, ActCode};
  }
};

class GroupWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    env_.UseWordList({Word({}, "a"), Word({}, "b"), Word({}, "c"), Word({}, "d"), Word({}, "e")});
  }
  int16_t Walk(const Table& t, int16_t start) { return WalkGroupTable(env_.engine(), t.automaton(), start); }
  EngineWithWords env_;
};

TEST_F(GroupWalk, FailedCallRestoresThePositionSavedAtTheCall) {
  // 1: call 3 (fail -> 1 + 1 = 2); 2: the alternative; 3: a, advance; 4: b?
  // no; 5: fail back by 1.
  Table t{{{}, {0, 3, 0, 0, 0, 0}, {99, 0, 0, 9, 0, R}, {4, 0, 1, 1, 'a', 0}, {0, 0, 1, 1, 'x', R}, {1, 0, 0, 0, 0, R}}};
  EXPECT_EQ(Walk(t, 1), 1);  // the advance inside the sub-table is undone
  EXPECT_EQ(g_log, (std::vector<std::string>{"1@1", "0@2", "9@1"}));
}

TEST_F(GroupWalk, SuccessfulReturnRunsTheCallersActionAfterTheSubTables) {
  // 1: call 3 with action 3 on success, then ends; 3: a, advance, return.
  Table t{{{}, {0, 3, 0, 3, 0, R}, {0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 'a', R}}};
  EXPECT_EQ(Walk(t, 1), 4);
  EXPECT_EQ(g_log, (std::vector<std::string>{"1@1", "3@2"}));
}

TEST_F(GroupWalk, ChainOfReturnNodesUnwindsSeveralCallsAtOnce) {
  // 1 calls 3, 3 calls 4, 4 succeeds: both callers' actions run, innermost first.
  Table t{{{}, {0, 3, 0, 5, 0, R}, {0, 0, 0, 0, 0, 0}, {0, 4, 0, 6, 0, R}, {0, 0, 1, 1, 'a', R}}};
  EXPECT_EQ(Walk(t, 1), 2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"1@1", "6@2", "5@2"}));
}

TEST_F(GroupWalk, DamagedTablesEndTheWalk) {
  struct Case {
    const char* name;
    Table table;
  };
  const Case cases[] = {
      {"next below 1", {{{}, {-5, 0, 0, 1, 0, 0}}}},
      {"call past the table", {{{}, {2, 40, 0, 1, 0, 0}}}},
      {"recursive call", {{{}, {0, 1, 0, 1, 0, 0}}}},
      {"loop without progress", {{{}, {1, 0, 0, 0, 0, 0}}}},
      {"failure offset below 1", {{{}, {0, 2, 0, 0, 0, 0}, {-7, 0, 0, 0, 0, R}}}},
  };
  for (const Case& c : cases) {
    g_log.clear();
    EXPECT_GE(Walk(c.table, 1), 1) << c.name;  // it ends, whatever it reached
  }
  EXPECT_EQ(FindBadNodeLink(cases[0].table.nodes.data(), 1), 1);
  EXPECT_EQ(FindBadNodeLink(cases[1].table.nodes.data(), 1), 1);
  Table sound{{{}, {2, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, R}}};
  EXPECT_EQ(FindBadNodeLink(sound.nodes.data(), 2), 0);
}

TEST(GroupWalkDriver, StalledOrBackwardWalkMovesOnByOne) {
  EXPECT_EQ(StartAfterStalledWalk(4, 4), 5);
  EXPECT_EQ(StartAfterStalledWalk(4, 2), 5);
  EXPECT_EQ(StartAfterStalledWalk(4, 7), 8);
}

// The noun-group driver with node 1 logging every start through a test code.
class NounGroupDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    std::copy(std::begin(g_grammarNodes), std::end(g_grammarNodes), saved_);
    for (AutomatonNode& node : g_grammarNodes) node = {static_cast<int16_t>(kNounGroupNodes + 1), 0, 0, 0, 0, 0};
  }
  void TearDown() override { std::copy(std::begin(saved_), std::end(saved_), g_grammarNodes); }
  AutomatonNode saved_[kNounGroupNodes + 1];
  EngineWithWords env_;
};

TEST_F(NounGroupDriver, WalksOnlyFromWordsThatCanStartAGroup) {
  CWord* verb = Word({CodedReading('v')});
  CWord* prep = Word({CodedReading('p')});
  CWord* adverb = Word({CodedReading('d', {{2, 'x'}})});
  env_.UseWordList({verb, prep, adverb});
  CEngine* e = env_.engine();
  e->nounGroupState.runStart = 77;
  ApplyNounGroupGrammar(e);
  EXPECT_EQ(e->nounGroupState.runStart, 77);  // no walk ran

  env_.UseWordList({Word({CodedReading('v')}), Word({CodedReading('n')}), Word({CodedReading('d', {{2, 'e'}})})});
  ApplyNounGroupGrammar(e);
  EXPECT_EQ(e->nounGroupState.runStart, 3);  // the last walk started at the adverb of letter 2 'e'
}

TEST_F(NounGroupDriver, ResetKeepsRunStartAndEmptiesTheStacks) {
  CEngine* e = env_.engine();
  e->nounGroupState.runStart = 5;
  e->nounGroupState.groupTop = 3;
  e->nounGroupState.groupRecords[150] = {1, 2, 3};
  e->nounGroupState.positionStack[199] = {4, 2};
  e->nounGroupState.genderMask = 1;
  ResetNounGroupState(e);
  EXPECT_EQ(e->nounGroupState.runStart, 5);
  EXPECT_EQ(e->nounGroupState.groupTop, -1);
  EXPECT_EQ(e->nounGroupState.groupRecords[150].open, 0);
  EXPECT_EQ(e->nounGroupState.positionStack[199].group, -1);
  EXPECT_EQ(e->nounGroupState.genderMask, 7);
}

}  // namespace

}  // namespace es_en
