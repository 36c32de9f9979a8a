// Clause variants and the span list: recording, cleaning, gaps, the
// innermost piece and the bracket scans.
#include "engine/english_spanish/clause/span_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

using Stretch = std::pair<int, int>;

// Each test gets its own engine and list. The tests hand this list to the span functions by
// address, so nothing here goes through a list held by the engine.
class SpanListTest : public ::testing::Test {
 protected:
  // Tests that loop over cases also free the list at the top of each round, so freeing an empty
  // list and refilling a freed one both have to work.
  void TearDown() override { FreeSpanList(&list); }
  // Elements 1..n over one word each, with the categories given.
  void Clause(const std::vector<std::string>& words) {
    SentenceBuilder builder(engine.get());
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    ClauseWorkspace& c = engine->clause;
    c.elementCount = int16_t(words.size());
    // Start and head are both k, so element k is word k. The tests rely on this when they pass an
    // element number to CodeLetter, which takes a word index.
    for (int16_t k = 1; k <= c.elementCount; ++k) c.elementStart[k] = c.elementHead[k] = k;
  }
  // Everything but the two ends keeps its default. A failed ASSERT_TRUE leaves this helper but not
  // the calling test, which goes on with the shorter list.
  void Record(int first, int last) {
    ClauseVariant v;
    v.first = int16_t(first);
    v.last = int16_t(last);
    ASSERT_TRUE(AppendSpanNode(&list, v));
  }
  // Follows the next links from the head, so a comparison checks the order of the pieces as well
  // as their ends.
  std::vector<Stretch> Stretches() const {
    std::vector<Stretch> out;
    for (const SpanNode* n = list.head; n != nullptr; n = n->next) out.emplace_back(n->variant.first, n->variant.last);
    return out;
  }
  EnginePtr engine = MakeTestEngine();
  SpanList list;
};

TEST_F(SpanListTest, DefaultsFollowTheFieldOrder) {
  ClauseVariant v;
  // Two fields are dirtied first, so the zeros expected below show a reset and not merely a fresh
  // object.
  v.first = 7;
  v.code[0] = 'x';
  InitClauseVariant(&v);
  EXPECT_EQ(v.first, 0);
  EXPECT_EQ(v.predicateShift, -1);
  EXPECT_EQ(v.level, 2);
  EXPECT_EQ(v.kind, ' ');
  EXPECT_EQ(v.code[0], '\0');
  EXPECT_EQ(v.flags, 0u);
}

TEST_F(SpanListTest, CleaningTheList) {
  struct Case {
    const char* name;
    std::vector<Stretch> recorded;
    std::vector<Stretch> after;
  };
  const Case cases[] = {
      {"duplicates: the one recorded last stays", {{2, 4}, {1, 5}, {2, 4}}, {{1, 5}, {2, 4}}},
      {"same first, the longer is cut from behind", {{3, 7}, {3, 5}}, {{6, 7}, {3, 5}}},
      {"same last, the longer is cut in front", {{3, 7}, {5, 7}}, {{3, 4}, {5, 7}}},
      {"nested and crossing pieces stay", {{1, 9}, {4, 6}, {5, 8}}, {{1, 9}, {4, 6}, {5, 8}}},
      // [3, 7] becomes [6, 7], which the recorded [6, 7] then cuts to [8, 7].
      {"a piece cut to nothing stays in its place", {{3, 5}, {3, 7}, {6, 7}}, {{3, 5}, {8, 7}, {6, 7}}},
  };
  for (const Case& c : cases) {
    FreeSpanList(&list);
    for (const Stretch& s : c.recorded) Record(s.first, s.second);
    RemoveDuplicateSpans(&list);
    // When two pieces share an end, the longer gives up the shared part: [3, 7] beside [3, 5]
    // starts at 5 + 1 = 6, and beside [5, 7] it ends at 5 - 1 = 4. A piece cut to nothing has its
    // first one above its last, as in [8, 7].
    TrimOverlappingSpans(&list);
    EXPECT_EQ(Stretches(), c.after) << c.name;
    // The duplicates case drops the node that was the head, so its successor must become the head
    // with its back link cleared.
    if (list.head != nullptr) {
      EXPECT_EQ(list.head->prev, nullptr) << c.name;
    }
    if (list.tail != nullptr) {
      EXPECT_EQ(list.tail->next, nullptr) << c.name;
    }
  }
}

TEST_F(SpanListTest, GapsBecomePiecesInElementOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::vector<Stretch> recorded;
    std::vector<Stretch> after;
    // Compared only in cases that record nothing beforehand.
    char lastKind;
  };
  const Case cases[] = {
      {"gaps after the recorded piece", {"n0", "v3", "n0", "p0", "n0"}, {{2, 3}}, {{2, 3}, {1, 1}, {4, 5}}, ' '},
      {"one element gets its piece", {"n0"}, {}, {{1, 1}}, ' '},
      {"no element, no piece", {}, {}, {}, ' '},
      {"a connector inside the gap gives 'j'", {"n0", "j0", "n0"}, {}, {{1, 3}}, 'j'},
      {"a connector as the gap's last element is not looked at", {"n0", "n0", "j0"}, {}, {{1, 3}}, ' '},
      {"a connector after a preposition is classified", {"p0", "\xAF" "0", "n0"}, {}, {{1, 3}}, 'j'},
  };
  for (const Case& c : cases) {
    FreeSpanList(&list);
    Clause(c.words);
    for (const Stretch& s : c.recorded) Record(s.first, s.second);
    // New pieces go behind the recorded ones and are in element order only among themselves: with
    // [2, 3] recorded out of five elements, [1, 1] and [4, 5] follow it.
    AddGapSpans(engine.get(), engine->clause.elementCount, &list);
    EXPECT_EQ(Stretches(), c.after) << c.name;
    // With nothing recorded, one gap covers the whole clause, so its marks fall on word 1 and the
    // last word. The case without words leaves the tail null and is skipped here.
    if (list.tail != nullptr && c.recorded.empty()) {
      EXPECT_EQ(list.tail->variant.kind, c.lastKind) << c.name;
      EXPECT_EQ(list.tail->variant.level, 2) << c.name;
      EXPECT_EQ(list.tail->variant.lastPredicate, 0) << c.name;
      // Differs from the -1 that InitClauseVariant gives.
      EXPECT_EQ(list.tail->variant.predicateShift, 0) << c.name;
      EXPECT_EQ(CodeLetter(engine.get(), 1, 1322), 'b') << c.name;
      EXPECT_EQ(CodeLetter(engine.get(), int16_t(c.words.size()), 1283), 'e') << c.name;
    }
  }
}

TEST_F(SpanListTest, AddClauseVariantJudgesTheCurrentLevel) {
  Clause({"n0", "v3", "n0"});
  ClauseWorkspace& c = engine->clause;
  c.currentLevel = 2;
  c.levelFirst[2] = 1;
  c.levelLast[2] = 3;
  ClauseVariant v;
  v.first = 1;
  v.last = 3;
  EXPECT_TRUE(AddClauseVariant(engine.get(), v, &list));
  EXPECT_EQ(CodeLetter(engine.get(), 1, 1322), 'b');
  EXPECT_EQ(CodeLetter(engine.get(), 3, 1283), 'e');
  // a level whose first element lies after its last: nothing appended,
  // no word marked
  c.levelFirst[2] = 3;
  c.levelLast[2] = 2;
  // The piece [2, 2] is well formed, so the refusal comes from the level's bounds, 3 and 2. Word 2
  // ended no earlier piece, so an 'e' there would come from this call.
  v.first = 2;
  v.last = 2;
  EXPECT_FALSE(AddClauseVariant(engine.get(), v, &list));
  EXPECT_EQ(Stretches(), (std::vector<Stretch>{{1, 3}}));
  EXPECT_NE(CodeLetter(engine.get(), 2, 1283), 'e');
}

TEST_F(SpanListTest, MakeAndLoadCarryTheLevelState) {
  Clause({"n0", "v3", "n0", "v3", "n0"});
  ClauseWorkspace& c = engine->clause;
  SetPredicates(engine.get(), {2, 4});
  SetLevel(engine.get(), 2, {3, 5, 3, 'j'});
  std::strcpy(c.levelCode[2], "j0");
  c.levelPredicate[2] = 2;
  ClauseVariant v;
  // The ends 3 and 5 and the kind come from the state of level 2. The second predicate is element
  // 4, so afterPredicate becomes 4 + 1 = 5 despite the 99 passed in.
  MakeClauseVariant(engine.get(), &v, 2, 1, 2, 4, 99, 3, 2, 0);
  EXPECT_EQ(v.first, 3);
  EXPECT_EQ(v.last, 5);
  EXPECT_EQ(v.kind, 'j');
  EXPECT_STREQ(v.code, "j0");
  EXPECT_EQ(v.afterPredicate, 5);  // recomputed: the element after Pe(2)
  // The piece was made from level 2 but is loaded with level 1 current, which shows that loading
  // writes to the current level.
  c.currentLevel = 1;
  int16_t p = 0;
  int16_t after = 0;
  LoadVariantState(engine.get(), v, &p, &after);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(after, 5);
  EXPECT_EQ(c.levelFirst[1], 3);
  EXPECT_EQ(c.scanTop[1], 1);  // Pe(2 - 1) - 1
  EXPECT_EQ(c.levelPredicateShift, 1);
  // The first load left scanTop[1] at 1, so the 0 expected next must be written by the second
  // load.
  v.lastPredicate = 0;
  LoadVariantState(engine.get(), v, &p, &after);
  EXPECT_EQ(c.scanTop[1], 0);  // no predicate named: no element
}

TEST_F(SpanListTest, FindSpanAtGivesTheInnermostPiece) {
  // The outer piece is recorded first, so taking the first match in list order would give the
  // wrong piece for element 5, which lies in both.
  Record(1, 9);
  Record(4, 6);
  EXPECT_EQ(FindSpanAt(&list, 5)->variant.first, 4);
  EXPECT_EQ(FindSpanAt(&list, 2)->variant.first, 1);
  EXPECT_EQ(FindSpanAt(&list, 10), nullptr);
  EXPECT_TRUE(RemoveSpanNode(&list, list.head));
  // A null node is refused and the list stays as it was.
  EXPECT_FALSE(RemoveSpanNode(&list, nullptr));
  EXPECT_EQ(Stretches(), (std::vector<Stretch>{{4, 6}}));
}

TEST_F(SpanListTest, BracketScans) {
  struct Case {
    std::vector<std::string> words;
    // Elements count from 1, so 0 means none found. In the third case the bracket at 2 is closed
    // at 3, which leaves the one at 1.
    int open;   // FindEnclosingOpenBracket(0, n)
    // In the last case nothing opens the brackets at 2 and 4, and the one nearer the end, 4, is
    // returned.
    int close;  // FindUnclosedCloseBracket(0, n)
  };
  const Case cases[] = {
      {{"(0", "n0", "n0"}, 1, 0},
      {{"(0", ")0", "n0"}, 0, 0},
      {{"(0", "(0", ")0", "n0"}, 1, 0},
      {{"n0", ")0", "n0", ")0", "n0"}, 0, 4},
  };
  for (const Case& c : cases) {
    Clause(c.words);
    const int16_t n = engine->clause.elementCount;
    EXPECT_EQ(FindEnclosingOpenBracket(engine.get(), 0, n), c.open) << c.words.size();
    EXPECT_EQ(FindUnclosedCloseBracket(engine.get(), 0, n), c.close) << c.words.size();
  }
}

}  // namespace
}  // namespace en_es
