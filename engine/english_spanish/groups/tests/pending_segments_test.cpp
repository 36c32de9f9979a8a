// The pending words at the clause end: accepted into the predicate list or
// given a non-verb reading.
#include "engine/english_spanish/groups/pending_segments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {
namespace {

// Checks how ResolvePendingSegments settles a word left pending when a clause ends. Clause writes
// the group, clause, pending and predicate tables directly instead of running the builders; the
// resolver then works on that state, and the tests read back the predicate list and the word's
// code. Clause has to run before the resolver, because it sets the counts that the resolver and
// Predicates go by.
class PendingTest : public GroupTest {
 protected:
  // Every word is a one-word group; clauses open at the given groups (the
  // last opening is the clause the main pass just opened); the pending
  // groups and the predicate groups as given.
  void Clause(const std::vector<std::string>& words, const std::vector<int16_t>& openings,
              const std::vector<int16_t>& pending, const std::vector<int16_t>& predicates) {
    Sentence(words);
    GroupAnalysis& g = e()->groups;
    g.groupCount = e()->wordCount;
    // Group k is word k, so the numbers in openings, pending and predicates can be read as word
    // positions, counted from 1.
    for (int16_t k = 1; k <= g.groupCount; ++k) g.groupStart[k] = g.groupHead[k] = k;
    g.clauseFirstGroup[0] = 1;
    g.clauseCount = static_cast<int16_t>(openings.size());
    // Openings go in from slot 1, after the fixed slot 0. In the cases here the last one is one
    // past the last word (4 for three words), so the newly opened clause holds no group yet.
    for (size_t k = 0; k < openings.size(); ++k) g.clauseFirstGroup[k + 1] = openings[k];
    g.pendingSegments = static_cast<int16_t>(pending.size());
    // Pending groups are stored from slot 1, whereas the predicates below start at slot 0.
    for (size_t k = 0; k < pending.size(); ++k) g.pendingGroup[k + 1] = pending[k];
    ClauseWorkspace& c = e()->clause;
    c.predicateCount = static_cast<int16_t>(predicates.size());
    for (size_t k = 0; k < predicates.size(); ++k) c.predicates[k] = predicates[k];
  }
  std::vector<int16_t> Predicates() const {
    const ClauseWorkspace& c = engine_->clause;
    return std::vector<int16_t>(c.predicates, c.predicates + c.predicateCount);
  }
};

TEST_F(PendingTest, EachPendingWordIsAcceptedOrRejected) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::vector<int16_t> openings, pending, predicates;
    bool accepted;
    std::vector<int16_t> after;
  };
  const Case cases[] = {
      {"a predicate before it in its clause", {"v0", "y0", "n00e"}, {4}, {2}, {1}, false, {1}},
      {"no predicate anywhere", {"n00e", "y0", "n00e"}, {4}, {2}, {}, true, {2}},
      {"before a conjunction and a first 'e' predicate", {"n00e", "x0", "c0", "v0e"}, {5}, {2}, {4}, true, {2, 4}},
      {"before a conjunction and an 'm' predicate", {"n00e", "x0", "c0", "v0m"}, {5}, {2}, {4}, false, {4}},
      {"two adjacent predicates in a later clause", {"n00e", "y0", ",0", "v0", "v0"}, {3, 6}, {2}, {4, 5}, false,
       {4, 5}},
      {"two predicates with a conjunction between in a later clause", {"n00e", "y0", ",0", "v0", "c0", "v0"}, {3, 7},
       {2}, {4, 6}, false, {4, 6}},
      {"two predicates with a noun between in a later clause", {"n00e", "y0", ",0", "v0", "n00e", "v0"}, {3, 7}, {2},
       {4, 6}, true, {2, 4, 6}},
      {"one predicate in a later clause", {"n00e", "y0", ",0", "v0", "n00e"}, {3, 6}, {2}, {4}, true, {2, 4}},
      {"a 't' past form with no group after it", {"n00e", "z0 12=t", ".0"}, {4}, {2}, {}, false, {}},
      // "The boys play and the girls sing": two coordinated clauses.
      {"after its subject, before a conjunction and another subject", {"n00m", "y0", "c0", "t0", "n00m", "v0m"},
       {7}, {2}, {6}, true, {2, 6}},
      {"no subject before it", {"t0", "y0", "c0", "t0", "n00m", "v0m"}, {7}, {2}, {6}, false, {6}},
      {"no subject after the conjunction", {"n00m", "y0", "c0", "t0", "v0m"}, {6}, {2}, {5}, false, {5}},
      {"a preposition between the conjunction and the predicate",
       {"n00m", "y0", "c0", "n00m", "p0", "n00e", "v0m"}, {8}, {2}, {7}, false, {7}},
  };
  for (const Case& c : cases) {
    Clause(c.words, c.openings, c.pending, c.predicates);
    ResolvePendingSegments(e());
    // Order counts: with group 2 accepted beside 4 and 6 the list must be 2, 4, 6, so appending at
    // the end would fail.
    EXPECT_EQ(Predicates(), c.after) << c.name;
    // Word 2 is the pending one in each row and starts as x, y or z, so a 'v' here comes from
    // acceptance.
    EXPECT_EQ(Letter(2, 1) == 'v', c.accepted) << c.name << ": " << Code(2, 1, 4);
  }
}

TEST_F(PendingTest, AcceptedWordsTakeTheFiniteCodeOfTheirForm) {
  struct Case {
    const char* word;
    const char* head;
  };
  // x and y both get 'r' at position 4 and differ at position 3, 'e' against 'm'; z gets '0' at 3
  // and 'p' at 4.
  const Case cases[] = {{"x0", "v0er"}, {"y0", "v0mr"}, {"z0", "v00p"}};
  for (const Case& c : cases) {
    Clause({"n00e", c.word, "n00e"}, {4}, {2}, {});
    ResolvePendingSegments(e());
    EXPECT_EQ(Code(2, 1, 4), c.head) << c.word;
  }
}

}  // namespace
}  // namespace en_es
