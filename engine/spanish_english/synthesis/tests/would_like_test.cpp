// "Would like" on joined positions of a finite verb and an infinitive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/would_like.h"

namespace es_en {

namespace {

using clause_fixtures::P;
using clause_fixtures::W;

constexpr std::pair<int, int16_t> kFinite{3, 32};
constexpr std::pair<int, int16_t> kInfinitive{3, 512};
constexpr std::pair<int, int16_t> kGerund{3, 1024};

// The cases vary the letters on the finite verb; its text "want" is what stays when the rule
// leaves the verb alone.
W Wish(std::vector<word_fixtures::Letter> letters) { return W{2, 'v', letters, {{kFinite}}, -1, -1, "want"}; }
const W kToGo{3, 'v', {}, {{kInfinitive}}, -1, -1, "go"};

class WouldLikeTest : public ::testing::Test {
 protected:
  // Reads the first homonym of alternative alt at position 0, where every case builds its joined
  // position.
  std::vector<std::string> TextsOf(int alt) {
    return word_fixtures::Texts(*GetWordAtAlt(e_.get(), 0, static_cast<int16_t>(alt))->homonyms.GetAt(0));
  }
  clause_fixtures::Engine e_;
};

TEST_F(WouldLikeTest, WishingVerbBecomesWouldLikeOnlyInItsGroup) {
  struct Case {
    const char* name;
    P position;
    int alternatives;          // after the rule
    // Falls from 1 to 0 when the rule removes the word in front of the verb, as in "leading
    // alternative goes", where three words become two.
    int finite;                // the finite verb's alternative after the rule
    bool rendered;
  };
  // Code 130 'q' separates the first two cases, since 421 'D' is present in both. The last two
  // differ in the infinitive's 130 letter alone: '1' renders, '2' does not.
  const Case cases[] = {
      {"not a wishing verb", P{{Wish({{421, 'D'}}), kToGo}, 0, 0, 1}, 2, 0, false},
      {"group first 0", P{{Wish({{130, 'q'}, {421, 'D'}}), kToGo}, 0, 0, 1}, 2, 0, true},
      {"gerund first alternative", P{{W{1, 'v', {}, {{kGerund}}}, Wish({{130, 'q'}, {421, 'D'}}), kToGo}, 1, 1, 2}, 3, 1,
       false},
      {"leading alternative goes", P{{W{1, 'v', {}, {{kFinite}}}, Wish({{130, 'q'}, {421, 'D'}}), kToGo}, 1, 1, 2}, 2, 0,
       true},
      {"infinitive 130 '1' before the end", P{{Wish({{130, 'q'}}), W{3, 'v', {{130, '1'}}, {{kInfinitive}}}, W{4}}, 0, 0, 2},
       3, 0, true},
      {"infinitive 130 '2' before the end", P{{Wish({{130, 'q'}}), W{3, 'v', {{130, '2'}}, {{kInfinitive}}}, W{4}}, 0, 0, 2},
       3, 0, false},
  };
  for (const Case& c : cases) {
    clause_fixtures::BuildSentence(e_.get(), {c.position});
    TranslateWouldLike(e_.get(), 0);
    CWordSlot* slot = GetSlotAt(e_.get(), 0);
    // Stops the test on a wrong count, before c.finite is used as an index into the alternatives.
    ASSERT_EQ(slot->Count(), c.alternatives) << c.name;
    EXPECT_EQ(slot->second, c.finite) << c.name;
    EXPECT_EQ(TextsOf(c.finite), c.rendered ? (std::vector<std::string>{"would", "like"}) : std::vector<std::string>{"want"})
        << c.name;
    // Expected in the unrendered cases too, so 419 't' is no sign that "would like" was written.
    EXPECT_EQ(GetWordAtAlt(e_.get(), 0, c.finite)->homonyms.GetAt(0)->grammarCode[419], 't') << c.name;
  }
}

}  // namespace

}  // namespace es_en
