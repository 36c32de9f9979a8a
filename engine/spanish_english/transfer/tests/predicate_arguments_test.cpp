// Prepositional government marking: which prepositional nouns of a level
// fill its predicate's government frames.
#include <gtest/gtest.h>

#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

// The same verb, preposition and noun are tried bare and between commas. Bare, the frame {'d', 4}
// gets word 2 and the collected flags are its 4; between commas the frame stays at -1 and the
// flags are 0.
TEST(ScanWordsAfterPredicate, a_phrase_between_commas_is_not_linked) {
  Clause plain({One(Verb({{'d', 4}})), One(Prep('d')), One(Noun())});
  plain.Level(0, 0, 2, 0);
  ScanWordsAfterPredicate(plain.e(), 0);
  EXPECT_EQ(plain.Reading(0)->governments[0].word, 2);
  EXPECT_EQ(CollectWordFlagsAfterPredicate(plain.e(), 0), 4);

  Clause commas({One(Verb({{'d', 4}})), One(Comma()), One(Prep('d')), One(Noun()), One(Comma())});
  commas.Level(0, 0, 4, 0);
  ScanWordsAfterPredicate(commas.e(), 0);
  EXPECT_EQ(commas.Reading(0)->governments[0].word, -1);
  EXPECT_EQ(CollectWordFlagsAfterPredicate(commas.e(), 0), 0);
}

TEST(ScanWordsAfterPredicate, a_copula_gets_no_links) {
  // Apart from the letter '2' at 130 this is the bare clause of the test above, so that letter
  // alone accounts for the missing link.
  Clause c({One(Verb({{'d', 4}}, {{130, '2'}})), One(Prep('d')), One(Noun())});
  c.Level(0, 0, 2, 0);
  ScanWordsAfterPredicate(c.e(), 0);
  EXPECT_EQ(c.Reading(0)->governments[0].word, -1);
}

struct FrameCase {
  const char* name;
  char nounClass;
  char prep;
  int16_t accusative;  // word of the 'A' frame afterwards
  int16_t personalA;   // word of the 'a' frame afterwards
};
// Both frames are tried with one noun at position 2. After 'a', class 'p' fills both, class 'l'
// fills the 'a' frame but not the 'A' frame, and after 'd' neither is filled.
constexpr FrameCase kFrames[] = {
    {"animate noun after 'a'", 'p', 'a', 2, 2},
    {"inanimate noun after 'a'", 'l', 'a', -1, 2},
    {"another preposition", 'p', 'd', -1, -1},
};

TEST(MarkPrepositionalGovernment, after_a_an_animate_noun_also_fills_the_accusative) {
  for (const FrameCase& t : kFrames) {
    Clause c({One(Verb({{'A', 4}, {'a', 2}})), One(Prep(t.prep)), One(Noun(t.nounClass))});
    c.Level(0, 0, 2, 0);
    // The result says whether something was marked, not how many frames: the animate noun fills
    // two frames and the answer is still 1.
    EXPECT_EQ(MarkPrepositionalGovernment(c.e(), 0, 2), t.personalA >= 0 ? 1 : 0) << t.name;
    EXPECT_EQ(c.Reading(0)->governments[0].word, t.accusative) << t.name;
    EXPECT_EQ(c.Reading(0)->governments[1].word, t.personalA) << t.name;
  }
}

TEST(MarkPrepositionalGovernment, reflexive_frames_need_a_reflexive_clitic_and_features_must_fit) {
  // Three frames of the same kind 'd' compete for one noun, with distinct flags 1, 2 and 4 so that
  // a result can be traced to its frame.
  Clause c({One(Verb({{'d', 1}, {'d', 2, 'x', 'q'}, {'d', 4, 'x', '0'}})), One(Prep('d')), One(Noun())});
  c.Level(0, 0, 2, 0);
  EXPECT_EQ(MarkPrepositionalGovernment(c.e(), 0, 2), 1);
  EXPECT_EQ(c.Reading(0)->governments[0].word, -1) << "flag 1 without a reflexive clitic";
  EXPECT_EQ(c.Reading(0)->governments[1].word, -1) << "feature 'q' missing";
  EXPECT_EQ(c.Reading(0)->governments[2].word, 2) << "'0' asks for nothing";
  // The 1 is the flag of frame 0, which the marking refused for want of a clitic. Frame 2, which
  // the marking filled, does not contribute its 4, so the two functions must not be taken as
  // interchangeable.
  EXPECT_EQ(CollectGovernmentFlagsForWord(c.e(), 0, 2), 1) << "the collector reads '0' as a letter";
  EXPECT_EQ(MarkPrepositionalGovernment(c.e(), 0, 1), 0) << "the preposition itself";
}

}  // namespace

}  // namespace es_en
