#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/synthesis/argument_placement_rebinding.h"
#include "engine/spanish_english/synthesis/tests/argument_placement_fixture.h"

namespace es_en {

namespace {

using namespace clause_frame_fixture;

class ArgumentPlacementTest : public ClauseFrameTest {
 protected:
  // 0, 1: clitics; 2: a verb that takes a reflexive or an object ('b' at 14).
  void TwoClitics(std::vector<Letter> verbLetters = {{14, 'b'}}) {
    Build({P{{Clitic(1)}}, P{{Clitic(2)}}, P{{Verb(3, kThirdSingular, verbLetters)}}}, 2);
    SetClitic(0, 0, 0, 'R');
    SetClitic(1, 1, 0, 'P');
  }
  // 0: proclitic; 1: modal-like verb ('p' at 130) + infinitive, current the infinitive.
  void ModalGroup() {
    Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular, {{130, 'p'}}), Verb(3, kInfinitive)}, 1, 0, 1}}, 1);
  }
};

struct ModeCase {
  char mode;
  const char* clitics;
};
// Outside the trial modes, without a subject, candidate, entry B or letters
// at verb position 30, only the reflexive of the first verb goes.
constexpr ModeCase kStepNine[] = {{'T', "0:0:R 1:0:P"}, {'X', "0:0:R 1:0:P"}, {0, "1:0:P"}};

TEST_F(ArgumentPlacementTest, ReflexiveAndObjectCliticSurviveTheTrialModes) {
  for (const ModeCase& c : kStepNine) {
    TwoClitics();
    PlaceClauseArguments(E(), 0, c.mode);
    EXPECT_EQ(Clitics(), c.clitics) << int{c.mode};
  }
}

TEST_F(ArgumentPlacementTest, SuperfluousObjectCliticWordIsDeleted) {
  Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular, {{14, 'v'}})}}, P{{Noun(3)}}}, 1);
  SetClitic(0, 0, 0, 'P');
  e->selectedValencyA[0].argumentPos = 2;
  e->openerFrame[0].word = 2;
  PlaceClauseArguments(E(), 0, 0);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(e->predicate[0], 0);
  EXPECT_EQ(e->selectedValencyA[0].argumentPos, 1);
  EXPECT_EQ(e->openerFrame[0].word, 1);
  EXPECT_EQ(At(1)->wordId, 3);
}

TEST_F(ArgumentPlacementTest, PronominalEntryDropsTheSubjectHeldByTheReflexive) {
  Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular)}}, P{{Noun(3)}}}, 1);
  SetClitic(0, 0, 0, 'R');
  Subject(0, 0, 0);
  e->selectedValencyA[0].argumentPos = 2;
  ReflexiveUse(e->selectedValencyA[0]) = 1;
  EXPECT_EQ(PlaceClauseArguments(E(), 0, 0), 1);
  EXPECT_FALSE(HasSubj());
}

// A third-person clitic that is reflexive and object beside a noun
// candidate: "se" stays the reflexive, "le" (a dative only) the object.
TEST_F(ArgumentPlacementTest, DativeCliticBesideANounStaysTheObject) {
  struct Case {
    char case4;
    const char* clitics;
    bool object;
  };
  for (const Case& c : {Case{'e', "0:0:R", false}, Case{'b', "", true}}) {
    W clitic = Clitic(1);
    clitic.letters[1] = {4, c.case4};
    Build({P{{clitic}}, P{{Verb(2, kThirdSingular)}}, P{{Noun(3)}}}, 1);
    SetClitic(0, 0, 0, 'R');
    Object(0, 0, 0);
    Candidate(2);
    EXPECT_EQ(PlaceClauseArguments(E(), 0, 0), 1) << c.case4;
    EXPECT_EQ(Clitics(), c.clitics) << c.case4;
    EXPECT_EQ(HasObj(), c.object) << c.case4;
  }
}

TEST_F(ArgumentPlacementTest, ModalGroupCliticKeepsOnlyTheInfinitiveBinding) {
  ModalGroup();
  SetClitic(0, 0, 1, 'P');
  SetClitic(1, 0, 0, 'P');
  EXPECT_EQ(PlaceClauseArguments(E(), 0, 0), 1);
  EXPECT_EQ(Clitics(), "0:1:P");
}

TEST_F(ArgumentPlacementTest, CliticWithAnotherHeadKeepsBothBindingsThroughTheFirstPass) {
  for (int16_t head : {int16_t{-1}, int16_t{5}}) {
    ModalGroup();
    At(0)->linkAlt = head;
    SetClitic(0, 0, 0, 'P');
    SetClitic(1, 0, 1, 'P');
    PlaceClauseArguments(E(), 0, 0);
    // The first pass empties the first verb's binding only for a free word;
    // the repeated word then goes from the later slot.
    EXPECT_EQ(Clitics(), head == -1 ? "0:1:P" : "0:0:P") << head;
  }
}

TEST_F(ArgumentPlacementTest, NoTwoCliticSlotsHoldTheSameWord) {
  Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular)}}}, 1);
  for (int i = 0; i < 4; ++i) SetClitic(i, 0, 0, i % 2 == 0 ? 'I' : 'P');
  PlaceClauseArguments(E(), 0, 0);
  EXPECT_EQ(Clitics(), "0:0:I");
}

TEST_F(ArgumentPlacementTest, LoneObjectCliticOfFirstVerbBecomesDativeAndCandidateTheSubject) {
  Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular), Verb(3, kInfinitive)}, 0, 0, 1}, P{{Noun(4)}}}, 1);
  ValencySlot& entry = FirstEntry(Reading(1, 0));
  entry.argumentPos = 2;
  entry.mark = 'a';
  SubjectFlag(entry) = 1;
  SetClitic(0, 0, 0, 'P');
  Candidate(2);
  EXPECT_EQ(PlaceClauseArguments(E(), 0, 0), 1);
  EXPECT_EQ(SubjectWord(), 2);
  EXPECT_EQ(Cand(), -1);
  EXPECT_EQ(Clitics(), "0:0:I");
  EXPECT_NE(e->levelFlags[0] & 0x10, 0);
}

// The scratch search of the previous clause's candidate must leave a level-2
// frame in progress (a coordinated verb) as it was.
TEST_F(ArgumentPlacementTest, ScratchSearchKeepsLevelTwo) {
  Build({P{{Verb(1, kThirdSingular)}}, P{{W{2, ','}}}, P{{Clitic(3)}}, P{{Clitic(4)}},
         P{{Verb(5, kThirdSingular, {{14, 'b'}})}}},
        4);
  e->clauseStart[0] = 2;
  SetClitic(0, 2, 0, 'R');
  SetClitic(1, 3, 0, 'P');
  e->subClauses[0].verb = 0;
  e->subClauseLast = 1;
  e->subClauseCur = 1;
  e->predicate[2] = 4;
  e->clauseStart[2] = 2;
  e->clauseEnd[2] = 4;
  e->candidateGroup[2].word = 3;
  e->subjects[2][0].word = 2;
  e->levelFlags[2] = 6;
  PlaceClauseArguments(E(), 0, 0);
  EXPECT_EQ(e->predicate[2], 4);
  EXPECT_EQ(e->clauseStart[2], 2);
  EXPECT_EQ(e->clauseEnd[2], 4);
  EXPECT_EQ(e->candidateGroup[2].word, 3);
  EXPECT_EQ(e->subjects[2][0].word, 2);
  EXPECT_EQ(e->levelFlags[2], 6);
}

// The reflexive emptied by step 27 is the one bound to the subject's verb,
// not one bound to a variant that equals the clitic's word position.
TEST_F(ArgumentPlacementTest, reflexive_of_the_subject_verb_is_the_one_emptied) {
  Build({P{{Clitic(1)}}, P{{Clitic(2)}}, P{{Noun(3)}}, P{{Verb(4, kThirdSingular)}}, P{{Noun(5)}}}, 3);
  SetClitic(0, 1, 0, 'R');
  SetClitic(1, 0, 1, 'R');
  Subject(0, 2, 0);
  Candidate(4);
  EXPECT_EQ(PlaceClauseArguments(E(), 0, 0), 1);
  EXPECT_EQ(Clitics(), "0:1:R");
  EXPECT_EQ(SubjectWord(), 2);
}

// A reflexive verb's subject that may stand as its candidate moves there:
// the level is left without a subject, and the answer asks the driver to
// run the argument block again.
TEST_F(ArgumentPlacementTest, SubjectOfAReflexiveVerbMovesToTheCandidate) {
  Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular)}}, P{{Noun(3)}}}, 1);
  SetClitic(0, 0, 0, 'R');
  Subject(0, 2, 0);
  EXPECT_EQ(PlaceClauseArguments(E(), 0, 0), 1);
  EXPECT_FALSE(HasSubj());
  EXPECT_EQ(Cand(), 2);
}

}  // namespace

}  // namespace es_en
