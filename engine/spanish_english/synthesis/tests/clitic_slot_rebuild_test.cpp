#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/synthesis/clitic_slot_rebuild.h"
#include "engine/spanish_english/synthesis/tests/argument_placement_fixture.h"

namespace es_en {

namespace {

using namespace clause_frame_fixture;

class CliticSlotRebuildTest : public ClauseFrameTest {
 protected:
  // 0: proclitic, 1: finite verb + infinitive (groupFirst 0, groupLast 1), 2: enclitic.
  void VerbGroup() {
    Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular), Verb(3, kInfinitive)}, 0, 0, 1}, P{{Clitic(4, true)}}}, 1);
  }
};

TEST_F(CliticSlotRebuildTest, EncliticOfAFiniteMemberLosesItsSlot) {
  VerbGroup();
  SetClitic(0, 2, 0, 'P');
  RebuildCliticSlots(E(), 0);
  EXPECT_EQ(Clitics(), "");
}

TEST_F(CliticSlotRebuildTest, EncliticOfTheLastMemberRemovesItsProclitics) {
  VerbGroup();
  SetClitic(0, 0, 1, 'R');
  SetClitic(1, 2, 1, 'P');
  RebuildCliticSlots(E(), 0);
  EXPECT_EQ(Clitics(), "2:1:P");
  EXPECT_EQ(At(2)->linkAlt, 1);
}

TEST_F(CliticSlotRebuildTest, VariantsBeyondTheAlternativesAreRepointed) {
  VerbGroup();
  SetClitic(0, 0, 5, 'R');
  RebuildCliticSlots(E(), 0);
  EXPECT_EQ(Clitics(), "0:1:R");

  Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular)}}}, 1);
  SetClitic(0, 0, 3, 'P');
  RebuildCliticSlots(E(), 0);
  EXPECT_EQ(Clitics(), "0:0:P");
}

TEST_F(CliticSlotRebuildTest, OneVerbPredicateSkipsTheGroupSteps) {
  Build({P{{Verb(1, kThirdSingular)}}, P{{Clitic(2, true)}}}, 0);
  SetClitic(0, 1, 0, 'P');
  RebuildCliticSlots(E(), 0);
  EXPECT_EQ(Clitics(), "1:0:P");
}

TEST_F(CliticSlotRebuildTest, ReflexiveAlsoSubjectAtLevelZeroDropsTheSubject) {
  Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular)}}}, 1);
  SetClitic(0, 0, 0, 'R');
  Subject(0, 0, 0);
  RebuildCliticSlots(E(), 0);
  EXPECT_FALSE(HasSubj());
  EXPECT_EQ(Clitics(), "0:0:R");
}

// Case A: the reflexive of an embedded infinitive may be the subject of the
// imperative before it; the trial copy of that imperative comes and goes.
TEST_F(CliticSlotRebuildTest, TrialInsertLeavesAsManyPositions) {
  Build({P{{Verb(1, kImperative)}}, P{{Noun(2)}}, P{{Clitic(3, true)}}, P{{Verb(4, kInfinitive, {{44, 'a'}})}}}, 3,
        1);
  e->predicate[0] = 0;
  e->clauseStart[1] = 1;
  Subject(0, 1, 0);
  Subject(1, 2, 0);
  SetClitic(0, 2, 0, 'R');
  const int16_t before = Count();
  RebuildCliticSlots(E(), 1);
  EXPECT_EQ(Count(), before);
  EXPECT_EQ(e->predicate[0], 0);
  EXPECT_EQ(e->predicate[1], 3);
  // One of the two readings went: the subject or the reflexive.
  EXPECT_NE(HasSubj(), Clitics() == "2:0:R");
}

TEST_F(CliticSlotRebuildTest, CliticTakenAsCandidateIsCleared) {
  Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular)}}}, 1);
  SetClitic(0, 0, 0, 'P');
  Candidate(0);
  RebuildCliticSlots(E(), 0);
  EXPECT_EQ(Clitics(), "");
}

// Case A tests the reflexive against the further verb alternative found two
// positions before the embedded clause, not against the word at the position
// that equals that alternative's index.
TEST_F(CliticSlotRebuildTest, embedded_reflexive_is_tested_against_the_further_verb_alternative) {
  P lead{{Noun(2), Verb(3, kFirstSingular)}};
  lead.role = 'S';
  Build({P{{Verb(1, kThirdSingular)}}, lead, P{{W{4, ','}}}, P{{Noun(5)}}, P{{Clitic(6)}},
         P{{Verb(7, kInfinitive, {{44, 'a'}})}}},
        5, 1);
  e->predicate[0] = 0;
  e->clauseStart[1] = 3;
  Subject(0, 3, 0);
  Subject(1, 4, 0);
  SetClitic(0, 4, 0, 'R');
  RebuildCliticSlots(E(), 1);
  EXPECT_EQ(Clitics(), "");
  EXPECT_EQ(SubjectWord(), 3);
}

}  // namespace

}  // namespace es_en
