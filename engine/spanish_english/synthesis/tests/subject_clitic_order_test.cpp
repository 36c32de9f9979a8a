/*
 * Runs RearrangeSubjectAndClitics on short clauses and checks what it does to the subject,
 * candidate, clitic and complement slots, the verb's features and the level flags. A replaced
 * allocation function lets one test make the frame block fail. Since that replacement holds for
 * the whole program, its switch is turned on just around the call under test.
 */
#include <new>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/synthesis/subject_clitic_order.h"
#include "engine/spanish_english/synthesis/tests/argument_placement_fixture.h"
#include "engine/spanish_english/synthesis/verb_frames.h"

namespace {

// Frame blocks come from new (std::nothrow) []: while failNextBlocks is set
// that allocation fails.
bool failNextBlocks = false;

}  // namespace

// Forwarding to the ordinary new[] keeps the memory releasable by the ordinary delete[]; the
// exception is turned into null because this form must not throw.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (failNextBlocks) return nullptr;
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}

namespace es_en {

namespace {

using namespace clause_frame_fixture;

class SubjectCliticOrderTest : public ClauseFrameTest {};

struct ObjectSubjectCase {
  char mode;
  bool subjectMoved;
};
constexpr ObjectSubjectCase kObjectSubject[] = {{0, true}, {'X', true}, {'T', false}};

TEST_F(SubjectCliticOrderTest, SubjectOfAHaberVerbBecomesTheCandidate) {
  for (const ObjectSubjectCase& c : kObjectSubject) {
    Build({P{{Noun(1)}}, P{{Verb(2, kThirdSingular, {{130, '1'}})}}}, 1);
    Subject(0, 0, 0);
    RearrangeSubjectAndClitics(E(), 0, c.mode);
    // In modes 0 and 'X' the slot is emptied as the word becomes the candidate, so it is not held
    // twice. Mode 'T' leaves both as they were.
    EXPECT_EQ(HasSubj(), !c.subjectMoved) << int{c.mode};
    EXPECT_EQ(Cand(), c.subjectMoved ? 0 : -1) << int{c.mode};
  }
}

TEST_F(SubjectCliticOrderTest, FirstPluralWithANounBecomesBe) {
  Build({P{{Verb(1, kFirstPlural, {{130, '3'}})}}, P{{W{2, 'p', {{3, 'a'}}}}}, P{{Noun(3, {{32, 'q'}, {31, 'b'}})}}}, 0);
  RearrangeSubjectAndClitics(E(), 0, 0);
  const TranslationVariant* t = GetTranslationAt(E(), 0, 0, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->code, g_flexHeader[17] + 70);
  // The verb changes from first plural to third singular, and the noun at 2 becomes its complement
  // under code 'a', the letter of the preposition at 1.
  EXPECT_EQ(Reading(0)->features[0][kFeaturePerson], 4);
  EXPECT_EQ(Reading(0)->features[0][kFeatureNumber], 1);
  EXPECT_EQ(e->complements[0][0].word, 2);
  EXPECT_EQ(e->complements[0][0].govCode, 'a');
  EXPECT_NE(e->levelFlags[0] & 8, 0);
}

TEST_F(SubjectCliticOrderTest, LoneObjectCliticBecomesIndirect) {
  Build({P{{Clitic(1)}}, P{{Verb(2, kThirdSingular)}}}, 1);
  SetClitic(0, 0, 0, 'P');
  RearrangeSubjectAndClitics(E(), 0, 0);
  EXPECT_EQ(Clitics(), "0:-1:I");
  EXPECT_NE(e->levelFlags[0] & 0x10, 0);
  // Flag 4 is the one under which ApplySubjectCandidateRules filters the ")" and "|" readings.
  EXPECT_NE(e->levelFlags[0] & 4, 0);
}

TEST_F(SubjectCliticOrderTest, FrameThatDropsTheCliticKeepsEncliticsOfAnotherVariant) {
  Build({P{{Clitic(1, true)}}, P{{Clitic(2)}},
         P{{Verb(3, kThirdSingular, {{42, 'f'}}), Verb(4, kThirdSingular)}, 1, 0, 1}},
        2);
  VerbPattern f = Frame('I');
  f.dropClitic = 1;
  SetFrames(Reading(2, 0), {f});
  RearrangeSubjectAndClitics(E(), 0, 0);
  ASSERT_EQ(Count(), 2);
  // Word 2, the clitic next to the verb, is the one dropped. Word 1 stays at 0, and the predicate
  // moves from 2 to 1.
  EXPECT_EQ(At(0)->wordId, 1);
  EXPECT_EQ(e->predicate[0], 1);
  EXPECT_NE(e->levelFlags[0] & 8, 0);
}

// A verb frame block that cannot be allocated skips the step: nothing of
// the "be" construction is written through a missing block.
TEST_F(SubjectCliticOrderTest, be_construction_without_a_frame_block_changes_nothing) {
  Build({P{{Verb(1, kFirstPlural, {{130, '3'}})}}, P{{W{2, 'p', {{3, 'a'}}}}}, P{{Noun(3, {{32, 'q'}, {31, 'b'}})}}}, 0);
  // Set after Build, so the clause itself is complete; it is the same clause that becomes "be"
  // above.
  failNextBlocks = true;
  RearrangeSubjectAndClitics(E(), 0, 0);
  failNextBlocks = false;
  EXPECT_EQ(Reading(0)->verbFrames, nullptr);
  EXPECT_EQ(Reading(0)->features[0][kFeaturePerson], 1);
  EXPECT_EQ(e->complements[0][0].word, -1);
  EXPECT_EQ(e->levelFlags[0] & 8, 0);
}

}  // namespace

}  // namespace es_en
