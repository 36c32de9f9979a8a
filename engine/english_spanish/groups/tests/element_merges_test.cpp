// The element repairs of the clause-variant check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {
namespace {

// Tests two element checks on hand-built sentences, calling each directly for element 1. The
// fixture lays the sentence out first and then describes its elements in the clause workspace and
// the engine's group ends, which the checks are run against. The tests compare the returned
// verdict and, for the adjective and noun check, the code letters left on the words.
class ElementMergeTest : public GroupTest {
 protected:
  // Elements by their head words; element k's first word follows head(k-1).
  void Elements(const std::vector<std::string>& words, const std::vector<int16_t>& heads,
                const std::vector<int16_t>& starts = {}) {
    Sentence(words);
    ClauseWorkspace& c = e()->clause;
    c.elementCount = static_cast<int16_t>(heads.size());
    for (size_t k = 0; k < heads.size(); ++k) {
      // Entries count from 1, so the first head goes to slot 1 and slot 0 is not written.
      c.elementHead[k + 1] = heads[k];
      // Heads {1, 3} give ends 0 and 1, so element 2 covers words 2 to 3.
      e()->groupEnds[k + 1] = k == 0 ? int16_t(0) : heads[k - 1];
      c.elementStart[k + 1] = k < starts.size() ? starts[k] : int16_t(0);
    }
  }
};

TEST_F(ElementMergeTest, AdjectiveOrNounHeadJoinsTheNounElementAfterIt) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    // A join does not imply marks: the name-like head returns true yet leaves both letters
    // unchanged.
    bool joined;
    // Only the plain noun head becomes 's'; a joined adjective keeps '0'.
    char five;     // position 5 of word 1 afterwards
    char mark;     // position 1288 of word 3 afterwards
  };
  const Case cases[] = {
      {"adjective before an adjective-first noun element", {"a0", "a0", "n00e 1288=N"}, true, '0', ' '},
      {"noun head", {"n00e", "a0", "n00e 1288=N"}, true, 's', ' '},
      {"name-like noun head: no marks", {"n00e 6=0x1C", "a0", "n00e 1288=N"}, true, '0', 'N'},
      {"gerund-like head", {"ag", "a0", "n00e 1288=N"}, false, '0', 'N'},
      {"element after it starts with an article", {"a0", "t00e", "n00e 1288=N"}, false, '0', 'N'},
  };
  for (const Case& c : cases) {
    Elements(c.words, {1, 3});
    EXPECT_EQ(CheckAdjectiveNounElement(e(), 1), c.joined) << c.name;
    EXPECT_EQ(Letter(1, 5), c.five) << c.name;
    EXPECT_EQ(Letter(3, 1288), c.mark) << c.name;
  }
}

TEST_F(ElementMergeTest, HeadPartIsShortenedOnlyAfterANoun) {
  // One element with its start at 1 and its head at 3; the noun at word 2, right before the head,
  // is what lets the rule apply.
  Elements({"t00e", "n00e", "n00e"}, {3}, {1});
  EXPECT_TRUE(CheckElementRule(e(), 1));
  Elements({"t00e", "n00e"}, {2}, {1});  // a one-word head part
  EXPECT_FALSE(CheckElementRule(e(), 1));
  Elements({"t00e", "a0", "n00e"}, {3}, {1});
  EXPECT_FALSE(CheckElementRule(e(), 1));
  // Word 4 is a noun right before the head, as in the accepted case, but the conjunction at word 3
  // still rules the element out.
  Elements({"t00e", "n00e", "c0", "n00e", "n00e"}, {5}, {1});  // a conjunction before the noun
  EXPECT_FALSE(CheckElementRule(e(), 1));
}

}  // namespace
}  // namespace en_es
