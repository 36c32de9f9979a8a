// Touches on the arguments of a settled clause: the article of a bare
// complement noun, commas around an opening infinitive phrase, a stranded
// particle, an object pronoun moved into the verb group, the silenced
// subject of an infinitive relative.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/argument_touches.h"
#include "engine/spanish_english/valency/relative_clauses.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Runs single argument passes over short sentences and checks the English texts and the positions
// they leave. Build lays out the sentence and makes it the clause of level 0; the test then fills
// the subject, object or valency slot that tells the pass where its word stands. The passes edit
// the sentence in place and may add or remove words and positions, so the tests also check that
// counts and the predicate's position keep up.
class ArgumentTouchesTest : public ::testing::Test {
 protected:
  // Bounds and predicate are set after ClearStore, and tests fill their slots after Build, so that
  // the clearing does not take them away. clauseEnd is inclusive: three positions give 2.
  void Build(const std::vector<P>& positions, int16_t predicate) {
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = static_cast<int16_t>(positions.size() - 1);
    e_->predicate[0] = predicate;
  }
  // A negative alt leaves the choice of the word to GetWordAt; otherwise the given alternative of
  // the position is read.
  std::string At(int16_t pos, int16_t alt = -1) {
    return ReadingTexts(alt < 0 ? GetWordAt(e_.get(), pos) : GetWordAtAlt(e_.get(), pos, alt));
  }
  int Count() { return e_->sentence->Count(); }
  Engine e_;
};

// A singular noun with number rows.
W Noun(int32_t id, const char* text, std::vector<Letter> letters = {}) {
  return W{id, 'n', letters, {{{1, 1}, {6, 1}}}, -1, -1, text};
}

// The article goes into the noun's own slot as alternative 0 and pushes the noun to 1, so the slot
// grows from 1 to 2 words while the sentence keeps its positions. An 'H' at letter 32, or an 'n'
// or 'y' at letter 8, keeps the article away.
TEST_F(ArgumentTouchesTest, BareSingularComplementGetsAnIndefiniteArticle) {
  struct Case {
    std::vector<Letter> letters;
    bool article;
  };
  const Case cases[] = {{{}, true}, {{{32, 'H'}}, false}, {{{8, 'n'}}, false}, {{{8, 'y'}}, false}};
  for (const Case& c : cases) {
    Build({P{{W{1, 'v', {}, {}, -1, -1, "see"}}}, P{{Noun(2, "house", c.letters)}}}, 0);
    // The pass finds the noun through this slot, which has to be set again for each case because
    // Build starts afresh.
    e_->selectedValencyB[0].argumentPos = 1;
    InsertComplementArticle(e_.get(), 0);
    if (c.article) {
      ASSERT_EQ(GetSlotAt(e_.get(), 1)->Count(), 2);
      EXPECT_EQ(At(1, 0), "a");
      EXPECT_EQ(GetWordAtAlt(e_.get(), 1, 1)->homonyms.GetAt(0)->grammarCode[34], 'X');
    } else {
      EXPECT_EQ(GetSlotAt(e_.get(), 1)->Count(), 1);
    }
  }
}

// The slot already holds an article word of class 't' before the noun, so the count must stay at 2
// and not become 3.
TEST_F(ArgumentTouchesTest, ComplementWithItsOwnArticleIsLeftAlone) {
  Build({P{{W{1, 'v', {}, {}, -1, -1, "see"}}}, P{{W{2, 't', {}, {}, -1, -1, "a"}, Noun(3, "house")}, 1, 0, 1}}, 0);
  e_->selectedValencyB[0].argumentPos = 1;
  InsertComplementArticle(e_.get(), 0);
  EXPECT_EQ(GetSlotAt(e_.get(), 1)->Count(), 2);
  EXPECT_EQ(At(1, 0), "a");
}

TEST_F(ArgumentTouchesTest, OpeningInfinitivePhraseGoesBetweenCommas) {
  // w1 "al comer" (preposition 'a', article, infinitive) in subject role
  // after an adverb, before the predicate.
  auto phrase = [] {
    return P{{W{2, 'p', {{3, 'a'}}, {}, -1, -1, "at"}, W{3, 't', {}, {}, -1, -1, "@"},
              W{4, 'v', {}, {{{3, 512}, {8, 512}}}, -1, -1, "eating"}},
             2, 0, 2, 'S'};
  };
  // The adverb at 0 puts the phrase inside the clause, so it gets a comma on both sides. The
  // commas become part of the texts of its first and last word, and no position is added.
  Build({P{{W{1, 'd', {}, {}, -1, -1, "then"}}}, phrase(), P{{W{5, 'v', {}, {}, -1, -1, "sleeps"}}}}, 2);
  MoveParticleAndPunctuateInfinitives(e_.get(), 0);
  EXPECT_EQ(At(1, 0), ",,at");
  EXPECT_EQ(At(1, 2), "eating,,");

  Build({phrase(), P{{W{5, 'v', {}, {}, -1, -1, "sleeps"}}}}, 1);
  MoveParticleAndPunctuateInfinitives(e_.get(), 0);
  EXPECT_EQ(At(0, 0), "at") << "no comma at the very start of the clause";
  EXPECT_EQ(At(0, 2), "eating,,");
  MoveParticleAndPunctuateInfinitives(e_.get(), 0);
  EXPECT_EQ(At(0, 2), "eating,,") << "a comma is attached once";
}

TEST_F(ArgumentTouchesTest, ParticleBeforeThePredicateMovesBehindTheClause) {
  Build({P{{W{1, 'k', {{10, 'X'}}, {}, -1, -1, "up"}}}, P{{W{2, 'v', {}, {}, -1, -1, "gives"}}},
         P{{W{3, 'n', {}, {}, -1, -1, "it"}}}, P{{W{4, '.', {}, {}, -1, -1, "."}}}},
        1);
  // Build ended the clause at the full stop, position 3. Ending it at 2 leaves the stop outside,
  // so the particle lands behind "it" and before the stop. Taking it from position 0 moves the
  // predicate from 1 to 0.
  e_->clauseEnd[0] = 2;
  MoveParticleAndPunctuateInfinitives(e_.get(), 0);
  ASSERT_EQ(Count(), 4);
  EXPECT_EQ(At(0), "gives");
  EXPECT_EQ(At(1), "it");
  EXPECT_EQ(At(2), "up");
  EXPECT_EQ(At(3), ".");
  EXPECT_EQ(e_->predicate[0], 0);
}

// "him" goes in behind "me", which already follows the first verb, and before "see": alternative 2
// of 4. Its old position 1 is removed, so the full stop moves from 2 to 1.
TEST_F(ArgumentTouchesTest, PronounObjectMovesInBehindTheFirstVerbOfTheGroup) {
  Build({P{{W{1, 'v', {}, {}, -1, -1, "want"}, W{2, 'm', {}, {}, -1, -1, "me"}, W{3, 'v', {}, {}, -1, -1, "see"}},
           2, 0, 2},
         P{{W{4, 'm', {}, {}, -1, -1, "him"}}}, P{{W{5, '.', {}, {}, -1, -1, "."}}}},
        0);
  Set(e_->objects[0][0], 1, 0, 0);
  PositionChecker checker(e_.get());
  MoveObjectPronounIntoVerbGroup(e_.get(), 0);
  ASSERT_EQ(Count(), 2) << "the object's position is gone";
  CWordSlot* verbs = GetSlotAt(e_.get(), 0);
  ASSERT_EQ(verbs->Count(), 4);
  EXPECT_EQ(At(0, 1), "me");
  EXPECT_EQ(At(0, 2), "him");
  EXPECT_EQ(At(0, 3), "see");
  EXPECT_EQ(e_->predicate[0], 0);
  EXPECT_EQ(At(1), ".");
}

// With one verb in the slot there is no group to move into, so the pronoun keeps its own position
// and the count stays 2.
TEST_F(ArgumentTouchesTest, ObjectBeforeThePredicateOrOfASingleVerbStays) {
  Build({P{{W{1, 'v', {}, {}, -1, -1, "sees"}}}, P{{W{2, 'm', {}, {}, -1, -1, "him"}}}}, 0);
  Set(e_->objects[0][0], 1, 0, 0);
  MoveObjectPronounIntoVerbGroup(e_.get(), 0);
  EXPECT_EQ(Count(), 2);
}

// Letter 3 of the word before the relative decides: 'N' empties the text of "that", while 'x'
// leaves it. The silenced word keeps its position, so the positions behind it do not move.
TEST_F(ArgumentTouchesTest, RelativeSubjectOfAnInfinitiveIsSilenced) {
  for (char code : {'N', 'x'}) {
    Build({P{{W{1, 'm', {{3, code}}, {}, -1, -1, "nothing"}}}, P{{W{2, 'm', {}, {}, -1, -1, "that"}}},
           P{{W{3, 'v', {}, {{{3, 512}, {8, 512}}}, -1, -1, "to do"}}}},
          2);
    Set(e_->subjects[0][0], 1, 2, 0);
    SilenceInfinitiveSubject(e_.get(), 0, 1, 0);
    EXPECT_EQ(At(1), code == 'N' ? "" : "that") << code;
  }
}

TEST_F(ArgumentTouchesTest, HooksChangeNothing) {
  Build({P{{W{1, 'v', {}, {}, -1, -1, "sees"}}}}, 0);
  char code = 'a';
  EXPECT_EQ(ClauseHookNoOp(e_.get()), e_.get());
  EXPECT_EQ(ClauseHookNoOp2(e_.get(), -1, 0, &code), e_.get());
  EXPECT_EQ(code, 'a');
  EXPECT_EQ(At(0), "sees");
}

TEST_F(ArgumentTouchesTest, BadLevelsAndPositionsDoNothing) {
  Build({P{{W{1, 'v', {}, {}, -1, -1, "sees"}}}}, 0);
  // The two values just outside the range 0 to CLAUSE_LEVELS - 1; the passes must turn them down
  // before they index the per-level arrays.
  for (int16_t k : {int16_t(-1), int16_t(CLAUSE_LEVELS)}) {
    InsertComplementArticle(e_.get(), k);
    AdjustPersonalAArgument(e_.get(), k);
    MoveParticleAndPunctuateInfinitives(e_.get(), k);
    MoveObjectPronounIntoVerbGroup(e_.get(), k);
    SilenceInfinitiveSubject(e_.get(), k, 0, 0);
  }
  // Position 7 lies beyond a sentence of one word, so a valid level with a stale argument must
  // change nothing either.
  e_->selectedValencyA[0].argumentPos = 7;
  e_->selectedValencyB[0].argumentPos = 7;
  InsertComplementArticle(e_.get(), 0);
  AdjustPersonalAArgument(e_.get(), 0);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(At(0), "sees");
}

}  // namespace

}  // namespace es_en
