/*
 * Checks how a verb's frames are tried against its clause and how the one that fits is recorded,
 * both in the predicate's frame block and in the pattern of the clause level. A test builds a
 * clause, attaches frames to a reading, runs the search and reads the block back. With mode 0 the
 * search rewrites the block, so a later call works on what the first one left; modes 'T' and 'X'
 * leave the frames in place. The nothrow array allocation is replaced for the whole test program,
 * so its failure flag may be set just around the call under test.
 */
#include "engine/spanish_english/synthesis/verb_frames.h"

#include <new>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/synthesis/tests/argument_placement_fixture.h"
#include "engine/spanish_english/synthesis/verb_frames_construction.h"

namespace {

// Frame blocks come from new (std::nothrow) []: while failBlocks is set that
// allocation fails.
bool failBlocks = false;

}  // namespace

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (failBlocks) return nullptr;
  // The ordinary operator reports failure by throwing, and an exception leaving this noexcept
  // function would end the program, so it is turned into a null result.
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}

namespace es_en {

namespace {

using namespace clause_frame_fixture;

class VerbFramesTest : public ClauseFrameTest {
 protected:
  // 0: noun subject, 1: the verb (reading 0 carries the frames).
  void Clause(const std::vector<std::vector<std::pair<int, int16_t>>>& rows = kThirdSingular) {
    Build({P{{Noun(1)}}, P{{Verb(2, rows, {{42, 'f'}, {14, 'a'}})}}}, 1);
  }
  CHomonym* Predicate() { return Reading(1); }
  static VerbPattern WantsObject() {
    VerbPattern f = Frame('I');
    // Clause builds no object, so a frame with this mark doesn't fit there and the search has to
    // go past it.
    f.objectMark = '0';
    return f;
  }
  static VerbPattern Plain(char kind = 'T') { return Frame(kind); }
};

TEST_F(VerbFramesTest, NoConstructionUnlessThirdPersonSingular) {
  Clause(kFirstSingular);
  SetFrames(Predicate(), {Plain()});
  EXPECT_EQ(TestVerbFrameConstruction(E(), 0, 0), 0);
  EXPECT_EQ(Frames(Predicate())[0].inUse, 0);
  EXPECT_EQ(e->verbPattern[0].word, -1);
}

TEST_F(VerbFramesTest, ChosenFrameMovesToTheHeadAndFillsThePattern) {
  Clause();
  // The first frame fails for want of an object. The second is moved to index 0, and the kind 0
  // left at index 1 ends the block.
  SetFrames(Predicate(), {WantsObject(), Plain()});
  EXPECT_EQ(TestVerbFrameConstruction(E(), 0, 0), 1);
  const std::vector<VerbPattern> frames = Frames(Predicate());
  EXPECT_EQ(frames[0].patternKind, 'T');
  EXPECT_NE(frames[0].inUse, 0);
  EXPECT_EQ(frames[1].patternKind, 0);
  const VerbPattern pattern = LevelPattern(E(), 0);
  EXPECT_EQ(pattern.patternKind, 'T');
  EXPECT_EQ(pattern.position, 1);
  EXPECT_EQ(pattern.predicateVariant, 0);
}

TEST_F(VerbFramesTest, FramesThatDoNotFitAreClearedOutsideTheTrialModes) {
  Clause();
  SetFrames(Predicate(), {WantsObject(), WantsObject()});
  EXPECT_EQ(TestVerbFrameConstruction(E(), 0, 0), 0);
  EXPECT_EQ(Frames(Predicate())[0].patternKind, 0);
  // A later call sees the block end at once.
  Object(0, 0, 0);
  EXPECT_EQ(TestVerbFrameConstruction(E(), 0, 0), 0);
}

TEST_F(VerbFramesTest, TrialModesKeepEveryFrameAndOnlyMarkTheChosenOne) {
  for (char mode : {'T', 'X'}) {
    Clause();
    SetFrames(Predicate(), {WantsObject(), Plain()});
    EXPECT_EQ(TestVerbFrameConstruction(E(), 0, mode), 1) << mode;
    const std::vector<VerbPattern> frames = Frames(Predicate());
    EXPECT_EQ(frames[0].patternKind, 'I') << mode;
    EXPECT_EQ(frames[0].inUse, 0) << mode;
    EXPECT_EQ(frames[1].patternKind, 'T') << mode;
    EXPECT_NE(frames[1].inUse, 0) << mode;
    EXPECT_EQ(LevelPattern(E(), 0).patternKind, 'T') << mode;
  }
}

TEST_F(VerbFramesTest, FailedLaterCheckEndsTheSearch) {
  Clause();
  // This frame gets past the first checks and fails a later one, as the clause has no clitic.
  // Unlike a missing object, that stops the search: the plain frame behind it would fit but stays
  // unmarked.
  VerbPattern needsClitic = Plain('I');
  needsClitic.flagP = 1;
  SetFrames(Predicate(), {needsClitic, Plain()});
  EXPECT_EQ(TestVerbFrameConstruction(E(), 0, 'T'), 0);
  EXPECT_EQ(Frames(Predicate())[1].inUse, 0);
}

TEST_F(VerbFramesTest, FrameChosenBeforeIsTakenAgain) {
  Clause();
  VerbPattern chosen = Plain();
  chosen.inUse = 1;
  SetFrames(Predicate(), {WantsObject(), chosen});
  EXPECT_EQ(MatchVerbFrame(E(), 0, 1, 0, Predicate(), 0), 1);
  EXPECT_EQ(Frames(Predicate())[0].patternKind, 'T');
  EXPECT_EQ(LevelPattern(E(), 0).position, 1);
}

// The frame block of entry B's word is copied to the predicate; a block
// that cannot be allocated gives no construction instead of a write
// through a missing block.
TEST_F(VerbFramesTest, frame_block_copy_without_memory_answers_no_construction) {
  for (bool fail : {false, true}) {
    Build({P{{Verb(1, kThirdSingular)}}, P{{Noun(2)}}}, 0);
    SetFrames(Reading(1), {Plain()});
    e->selectedValencyB[0].argumentPos = 1;
    // The flag goes up after SetFrames has made the source block and comes down before the
    // expectations, so the copy to the predicate is what fails.
    failBlocks = fail;
    const int16_t answer = TestVerbFrameConstruction(E(), 0, 0);
    failBlocks = false;
    EXPECT_EQ(answer, fail ? 0 : 1);
    EXPECT_EQ(Reading(0)->verbFrames == nullptr, fail);
  }
}

}  // namespace

}  // namespace es_en
