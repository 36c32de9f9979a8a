// Subject fit tests: the two polarities, brackets, time nouns, pronouns.
#include "engine/spanish_english/core/subject_fit.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/valency_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

using namespace valency_fixtures;
using word_fixtures::EngineWithWords;

// The noun's row and the verb's row share their first two values, so a refusal below comes from
// the letter, mark or neighbour that the case changes.
CWord* Noun(std::vector<Letter> letters = {}) { return MakeWord({{'n', letters, {PN(4, 1)}}}, "n"); }
CWord* Verb() { return MakeWord({{'v', {}, {PN(4, 1, 1)}}}, "v"); }

TEST(CheckSubjectCandidateAfter, bracketed_nouns_and_time_nouns_may_not_be_subjects) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Noun()}, {Verb()}});
  e->predicate[0] = 1;
  EXPECT_EQ(CheckSubjectCandidateAfter(e, 0, 0, 0), 1) << "1 = may be the subject";
  // The mark is set on the existing word, so the sentence and predicate are still those of the
  // accepted call above.
  GetWordAt(e, 0)->enclosureMark = '(';
  EXPECT_EQ(CheckSubjectCandidateAfter(e, 0, 0, 0), 0) << "one bracketed alternative";

  words.UseSentence({{MakeWord({{'('}}), Noun(), MakeWord({{')'}})}, {Verb()}});
  // The noun has to be made current, since the first alternative of this group is the bracket
  // itself.
  words.Slot(0)->current = 1;
  e->predicate[0] = 1;
  EXPECT_EQ(CheckSubjectCandidateAfter(e, 0, 0, 0), 0) << "joined bracket group";

  words.UseSentence({{Noun({{32, 'q'}})}, {Verb()}});
  e->predicate[0] = 1;
  EXPECT_EQ(CheckSubjectCandidateAfter(e, 0, 0, 0), 0);
  // Letter 32 'q' rules the noun out only while there is a predicate; without one the same noun is
  // accepted.
  e->predicate[0] = -1;
  EXPECT_EQ(CheckSubjectCandidateAfter(e, 0, 0, 0), 1);

  words.UseSentence({{MakeWord({{'d'}})}, {Verb()}});
  EXPECT_EQ(CheckSubjectCandidateAfter(e, 0, 0, 0), 0) << "neither noun nor subject pronoun";
}

// The third argument is the lower bound. For the noun at 1, bound 0 lets the preposition at 0
// count and bound 1 hides it. The last sentence keeps bound 0, so it is letter 2 'e' that lifts
// the refusal.
TEST(CheckSubjectCandidateAfter, a_preposition_before_counts_only_above_the_lower_bound) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{MakeWord({{'p'}})}, {Noun()}, {Verb()}});
  e->predicate[0] = 2;
  EXPECT_EQ(CheckSubjectCandidateAfter(e, 1, 0, 0), 0);
  EXPECT_EQ(CheckSubjectCandidateAfter(e, 1, 1, 0), 1) << "p - 1 is not read at the bound";
  words.UseSentence({{MakeWord({{'p', {{2, 'e'}}}})}, {Noun()}, {Verb()}});
  e->predicate[0] = 2;
  EXPECT_EQ(CheckSubjectCandidateAfter(e, 1, 0, 0), 1) << "a preposition of position 2 'e'";
}

// Here 0 means a fit, the reverse of CheckSubjectCandidateAfter. In the second loop the added noun
// reading would fit by itself, yet the result is 1, so the pronoun reading has the last word.
TEST(TestNominalSubjectFit, pronoun_readings_decide_before_noun_readings) {
  EngineWithWords words;
  CEngine* e = words.engine();
  for (char c4 : {'b', 'e', 'i'}) {
    words.UseSentence({{MakeWord({{'m', {{4, c4}}, {PN(4, 1)}}})}, {Verb()}});
    e->predicate[0] = 1;
    EXPECT_EQ(TestNominalSubjectFit(e, 0, 0), 0) << "0 = fits; " << c4;
  }
  for (char c4 : {'a', 'h'}) {
    words.UseSentence({{MakeWord({{'m', {{4, c4}}, {PN(4, 1)}}, {'n', {}, {PN(4, 1)}}})}, {Verb()}});
    e->predicate[0] = 1;
    EXPECT_EQ(TestNominalSubjectFit(e, 0, 0), 1) << c4;
  }
}

TEST(TestNominalSubjectFit, a_noun_fits_unless_it_is_a_marked_time_noun) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Noun()}, {Verb()}});
  e->predicate[0] = 1;
  EXPECT_EQ(TestNominalSubjectFit(e, 0, 0), 0);
  // A missing predicate means no fit here, whereas CheckSubjectCandidateAfter accepted a noun
  // without one.
  e->predicate[0] = -1;
  EXPECT_EQ(TestNominalSubjectFit(e, 0, 0), 1) << "no predicate";
  // Both letters are needed to refuse: 'q' at 32 together with 'D' at 9. With 'q' alone the noun
  // still fits, although CheckSubjectCandidateAfter turns it down.
  words.UseSentence({{Noun({{32, 'q'}, {9, 'D'}})}, {Verb()}});
  e->predicate[0] = 1;
  EXPECT_EQ(TestNominalSubjectFit(e, 0, 0), 1);
  words.UseSentence({{Noun({{32, 'q'}})}, {Verb()}});
  e->predicate[0] = 1;
  EXPECT_EQ(TestNominalSubjectFit(e, 0, 0), 0);
}

}  // namespace

}  // namespace es_en
