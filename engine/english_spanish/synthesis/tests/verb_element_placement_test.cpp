#include "engine/english_spanish/synthesis/verb_element_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/synthesis/clause_finishing.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class VerbElementPlacementTest : public FormEngineTest {
 protected:
  // Words 1..n-1 make element 1, headed by its last word; word n closes it.
  void OneElement(const std::vector<std::string>& words) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    ClauseWorkspace& c = engine_->clause;
    c.elementCount = 2;
    c.elementHead[0] = c.elementStart[0] = 0;
    c.elementStart[1] = 1;
    c.elementHead[1] = int16_t(engine_->wordCount - 1);
    c.elementStart[2] = c.elementHead[2] = engine_->wordCount;
  }
  // The text of word w without its final '#'.
  std::string Text(int w) const {
    std::string t = Word(w).translation;
    if (!t.empty() && t.back() == '#') t.pop_back();
    return t;
  }
  // The texts of words 1..n-1, blank-separated.
  std::string Order() const {
    std::string out;
    for (int w = 1; w < engine_->wordCount; ++w) out += (w > 1 ? " " : "") + Text(w);
    return out;
  }
};

// The head "visto" and the words before it; each case names one word's kind
// or mark and where the walk puts it.
TEST_F(VerbElementPlacementTest, words_move_by_their_mark_and_kind) {
  struct Case {
    const char* name;
    std::vector<std::string> words;  // before the head
    const char* head;
    const char* expected;
  } const cases[] = {
      {"unmarked adverb: behind the head", {"v6 | ha/32000/0", "d0 | nunca/32000/0"}, "v0 | visto",
       "ha visto nunca"},
      {"two unmarked adverbs keep their order", {"d0 | ya/32000/0", "d0 | casi/32000/0"}, "v0 | visto",
       "visto ya casi"},
      {"head with a letter at 6: in front of it", {"d0 | ya/32000/0", "v6 | ha/32000/0", "d0 | casi/32000/0"},
       "v0000p | visto", "ha ya casi visto"},
      {"'x' stays", {"v6 | ha/32000/0", "d0 1101=x | nunca/32000/0"}, "v0 | visto", "ha nunca visto"},
      {"'L' goes to the front in order",
       {"v6 | ha/32000/0", "d0 1101=L | a/32000/0", "d0 1101=L | b/32000/0"}, "v0 | visto",
       "a b ha visto"},
      {"'R' goes behind the head", {"d0 1101=R | bien/32000/0", "v6 | ha/32000/0"}, "v0 | visto",
       "ha visto bien"},
      {"'l' behind an infinitive", {"d0 1101=l | bien/32000/0"}, "i0 | ver", "ver bien"},
      {"'l' to the front otherwise", {"v6 | ha/32000/0", "d0 1101=l | bien/32000/0"}, "v0 | visto",
       "bien ha visto"},
      {"an auxiliary goes to the front", {"d0 1101=x | ya/32000/0", "f0 | @/32000/0"}, "v0 | visto",
       "@ ya visto"},
      {"a conjunction follows the last move",
       {"v6 | ha/32000/0", "d0 | ya/32000/0", "c0 | y/32000/0", "d0 | casi/32000/0"}, "v0 | visto",
       "ha visto ya y casi"},
      {"a negative adverb and the particle to stay",
       {"d0f | no/32000/0", "=0 | de/32000/0"}, "i0 | ver", "no de ver"},
  };
  for (const Case& k : cases) {
    std::vector<std::string> all = k.words;
    all.push_back(std::string(k.head) + "/32000/0");
    all.push_back(". | .");
    OneElement(all);
    const VerbElementPlacement placed = PlaceVerbElementWords(engine_, 1);
    EXPECT_EQ(Order(), k.expected) << k.name;
    const std::string head = k.head;
    EXPECT_EQ(Text(placed.head), head.substr(head.find("| ") + 2)) << k.name;
  }
}

// "has already not seen": ya no ha visto. The finishing runs the placement,
// and "no" goes behind the words moved to the front, before the first verb.
TEST_F(VerbElementPlacementTest, negation_no_follows_the_words_moved_to_the_front) {
  OneElement({"m00e3 | \x82l", "v6 | ha", "d0 1101=L | ya", "v0 27=1 | visto", ". | ."});
  ClauseWorkspace& c = engine_->clause;
  c.elementCount = 3;
  c.elementStart[1] = c.elementHead[1] = 1;
  c.elementStart[2] = 2;
  c.elementHead[2] = 4;
  c.elementStart[3] = c.elementHead[3] = 5;
  FinishClause(engine_, 0, 5);
  EXPECT_EQ(Order(), "\x82l ya no\x01ha visto");
}

TEST_F(VerbElementPlacementTest, element_outside_the_sentence_changes_nothing) {
  OneElement({"d0 | ya/32000/0", "v0 | visto", ". | ."});
  engine_->clause.elementHead[1] = 40;
  EXPECT_EQ(PlaceVerbElementWords(engine_, 1).head, 0);
  EXPECT_EQ(Order(), "ya visto");
}

}  // namespace
}  // namespace en_es
