// The clause store: resetting and opening levels, the clause test, and the
// role-slot accessors with their compaction.
#include "engine/spanish_english/core/clause_store.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/clause_fixtures.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Ten one-word positions; position 3 a verb marked 'S' at code 20, 'P' at 16.
void BuildStore(CEngine* e) {
  // The replaced position keeps word id 4, so ids still run one ahead of positions throughout:
  // position 0 holds id 1 and position 9 holds id 10.
  std::vector<P> positions = Plain({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  positions[3] = P{{W{4, 'v', {{16, 'P'}, {20, 'S'}}}}};
  BuildSentence(e, positions);
  ClearStore(e);
}

// Reads the first homonym of the first alternative and checks nothing on the way, so the position
// must exist and its word must carry a homonym.
char VerbCode(CEngine* e, int pos, int k) { return e->sentence->GetAt(pos)->GetAt(0)->homonyms.GetAt(0)->grammarCode[k]; }

TEST(ResetClauseFrame, keeps_or_loads_the_predicate_as_asked) {
  struct Case {
    const char* name;
    int16_t predicate, sub, expected;
    bool markCleared;
  };
  // A sub of -2 keeps the level's predicate if it is a position of the ten-word sentence, so 3
  // stays and 42 becomes -1. A sub from 0 to subClauseLast takes the verb of that entry instead; 2
  // lies past the last entry, 1, and gives -1, as does the negative -1.
  const Case cases[] = {
      {"keep a valid predicate", 3, -2, 3, true},
      {"keep an invalid one", 42, -2, -1, false},
      {"load entry 1", 7, 1, 3, true},
      {"entry beyond the table", 3, 2, -1, false},
      {"other negative", 3, -1, -1, false},
  };
  for (const Case& c : cases) {
    Engine e;
    BuildStore(e.get());
    e->predicate[1] = c.predicate;
    // The entry's verb, 3, differs from the 7 already in the predicate, so the loading case passes
    // only if the table was really read.
    e->subClauses[1].verb = 3;
    e->subClauses[1].subject.word = 2;
    e->subClauses[1].subject.govCode = '*';
    e->subClauseLast = 1;
    e->trackedPosition = 5;
    Set(e->objects[1][0], 4, 3, 0);
    Set(e->clitics[1][0], 2, 3, 0);
    ResetClauseFrame(e.get(), 1, c.sub);
    EXPECT_EQ(e->predicate[1], c.expected) << c.name;
    EXPECT_EQ(e->trackedPosition, -1) << c.name;
    EXPECT_EQ(e->objects[1][0].word, -1) << c.name;
    EXPECT_EQ(e->clitics[1][0].word, -1) << c.name;
    EXPECT_EQ(e->openerFrame[1].predicatePos, -1) << c.name;
    // The subject follows the table as well: word 2 and its code arrive only when entry 1 is
    // loaded. Keeping a predicate still empties the subject slot.
    EXPECT_EQ(e->subjects[1][0].word, c.sub == 1 ? 2 : -1) << c.name;
    EXPECT_EQ(e->subjects[1][0].govCode, c.sub == 1 ? '*' : 0) << c.name;
    // Both marks sit on position 3 and turn to '0' only when the level ends up with that verb. In
    // the cases that end in -1 there is no verb to unmark, so 'S' and 'P' remain.
    EXPECT_EQ(VerbCode(e.get(), 3, 20), c.markCleared ? '0' : 'S') << c.name;
    EXPECT_EQ(VerbCode(e.get(), 3, 16), c.markCleared ? '0' : 'P') << c.name;
  }
}

TEST(ResetClauseFrame, refuses_levels_outside_the_store) {
  Engine e;
  BuildStore(e.get());
  e->trackedPosition = 4;
  ResetClauseFrame(e.get(), 5, -1);
  ResetClauseFrame(e.get(), -1, -1);
  // A reset that is carried out sets the tracked position to -1, so the surviving 4 shows that
  // both calls returned before changing the store.
  EXPECT_EQ(e->trackedPosition, 4);
  EXPECT_EQ(IsWordInClause(e.get(), 2, 7), 0);
  EXPECT_EQ(GetObjectWord(e.get(), 9, -1), -1);
  FindReflexiveCliticSlot(e.get(), 5, -1).word = 3;  // a scratch slot, no level's
  // The word just written through the returned reference must not turn up in a real level.
  EXPECT_EQ(HasReflexiveClitic(e.get(), 0, -1), 0);
}

TEST(OpenClauseFrame, gives_the_enclosing_level_the_entry_verb) {
  Engine e;
  BuildStore(e.get());
  e->subClauses[0].verb = 1;
  e->subClauses[1].verb = 6;
  e->subClauseLast = 1;
  e->subClauseCur = 1;
  OpenClauseFrame(e.get(), 1, 4);  // level 1 has no predicate after 4
  // The 6 comes from the entry that subClauseCur names, not from entry 0, whose verb is 1. The
  // call then sets subClauseCur to -1, which is the state the second call below starts from.
  EXPECT_EQ(e->predicate[0], 6);
  EXPECT_EQ(e->subClauseCur, -1);
  EXPECT_EQ(e->predicate[1], -1);
  EXPECT_EQ(e->clauseStart[1], 4);
  // Without a current entry there is no verb to hand up.
  e->predicate[0] = 2;
  OpenClauseFrame(e.get(), 1, 5);
  EXPECT_EQ(e->predicate[0], 2);
  EXPECT_EQ(e->clauseStart[1], 5);
}

TEST(IsWordInClause, level_zero_excludes_an_embedded_span) {
  Engine e;
  BuildStore(e.get());
  e->clauseStart[0] = 0;
  e->clauseEnd[0] = 9;
  e->clauseStart[1] = 3;
  e->clauseEnd[1] = 5;
  // Position 4 lies in both spans, 0 to 9 and 3 to 5, and counts for the inner one only; position
  // 6 is past the embedded span and returns to level 0.
  EXPECT_EQ(IsWordInClause(e.get(), 4, 0), 0);
  EXPECT_EQ(IsWordInClause(e.get(), 6, 0), 1);
  EXPECT_EQ(IsWordInClause(e.get(), 4, 1), 1);
  EXPECT_EQ(IsWordInClause(e.get(), 9, 3), 1);  // deeper levels: any valid position
  EXPECT_EQ(IsWordInClause(e.get(), 10, 3), 0);
  // Without an end the inner span is not closed and cuts nothing out of level 0, so position 4
  // belongs to it again.
  e->clauseEnd[1] = -1;
  EXPECT_EQ(IsWordInClause(e.get(), 4, 0), 1);
}

TEST(FindNextVerbAlternative, skips_other_classes) {
  Engine e;
  BuildSentence(e.get(), {P{{W{1, 'v'}, W{2, 'n'}, W{3, 'v'}}}});
  // The search begins after the given index, so -1 starts at alternative 0, and 0 passes over the
  // noun at 1 to reach 2. A position beyond the sentence gives -1, just as running out of verbs
  // does.
  EXPECT_EQ(FindNextVerbAlternative(e.get(), 0, -1), 0);
  EXPECT_EQ(FindNextVerbAlternative(e.get(), 0, 0), 2);
  EXPECT_EQ(FindNextVerbAlternative(e.get(), 0, 2), -1);
  EXPECT_EQ(FindNextVerbAlternative(e.get(), 4, -1), -1);
}

// --- Objects and subjects ---------------------------------------------------------------

TEST(GroupSlots, compaction_keeps_the_vacated_codes) {
  Engine e;
  BuildStore(e.get());
  for (int i = 0; i < 3; ++i) {
    Set(e->objects[0][i], static_cast<int16_t>(i + 1), 3, 0);
    e->objects[0][i].govCode = static_cast<char>('A' + i);
  }
  // Removing word 2 moves word 3 down with its code 'C', but the vacated last slot only has its
  // word set to -1. A stale code can therefore stand in an empty slot, and emptiness must be
  // judged by the word.
  ClearObjectWord(e.get(), 0, 2, -1);
  EXPECT_EQ(e->objects[0][0].word, 1);
  EXPECT_EQ(e->objects[0][1].word, 3);
  EXPECT_EQ(e->objects[0][1].govCode, 'C');
  EXPECT_EQ(e->objects[0][2].word, -1);
  EXPECT_EQ(e->objects[0][2].govCode, 'C');
}

TEST(GroupSlots, subject_and_object_word_tests_differ) {
  Engine e;
  BuildStore(e.get());
  Set(e->subjects[0][0], 4, 3, 1);
  Set(e->subjects[0][1], 5, 3, 1);
  Set(e->objects[0][0], 4, 3, 1);
  Set(e->objects[0][1], 5, 3, 1);
  EXPECT_EQ(IsSubjectWord(e.get(), 0, 5, 1), 0);  // the first slot of variant 1 decides
  EXPECT_EQ(IsObjectWord(e.get(), 0, 5, 1), 1);
  EXPECT_EQ(IsSubjectWord(e.get(), 0, 5, -1), 1);
  // Empty slots hold -1 too, so a search for word -1 has to be refused and not matched against
  // them.
  EXPECT_EQ(IsSubjectWord(e.get(), 0, -1, -1), 0);
  EXPECT_EQ(IsObjectWordForVariant(e.get(), 0, 5, 0), 0);
}

TEST(GroupSlots, lookups_fall_back_to_slot_zero) {
  Engine e;
  BuildStore(e.get());
  // An empty slot before a filled one is set by hand here; it separates the lookups that go on to
  // slot 1 from those that stop at or answer from slot 0.
  Set(e->objects[0][0], -1, 3, 0);
  Set(e->objects[0][1], 6, 3, 2);
  EXPECT_EQ(GetObjectWord(e.get(), 0, 5), -1);  // no slot of variant 5: slot 0's word
  EXPECT_EQ(GetObjectWord(e.get(), 0, 2), 6);
  EXPECT_EQ(HasObject(e.get(), 0, -1), 0);
  EXPECT_EQ(HasObject(e.get(), 0, 2), 1);
  EXPECT_EQ(HasObjectForVariant(e.get(), 0, 2), 0);  // the scan stops at the empty slot 0
  Set(e->objects[0][0], 4, 3, 0);
  e->objects[0][0].subCode = '<';
  e->objects[0][1].subCode = '*';
  EXPECT_EQ(GetObjectSubCode(e.get(), 0, 2), '*');
  EXPECT_EQ(GetObjectSubCode(e.get(), 0, 7), '<');
  SetObjectFlags(e.get(), 0, '\xE9', 2);
  // Where char is signed, '\xE9' is negative; the value has to be stored as 233 without sign
  // extension.
  EXPECT_EQ(e->objects[0][1].govValue, 0xE9);
  EXPECT_EQ(e->objects[0][0].govValue, 0);
  GroupSlot copy{};
  EXPECT_EQ(CopyObjectSlot(e.get(), &copy, 0, 2)->word, 6);
  ClearObject(e.get(), 0, 0);
  // Clearing variant 0 removes word 4, and compaction brings word 6 down from slot 1.
  EXPECT_EQ(e->objects[0][0].word, 6);
}

TEST(Complements, slot_three_is_not_searched) {
  Engine e;
  BuildStore(e.get());
  Set(e->complements[0][0], 2, 3, 0);
  e->complements[0][0].govCode = 'd';
  Set(e->complements[0][3], 7, 3, 0);
  e->complements[0][3].govCode = 'x';
  EXPECT_EQ(IsComplementWord(e.get(), 0, 2), 1);
  EXPECT_EQ(IsComplementWord(e.get(), 0, 7), 0);
  EXPECT_EQ(HasComplementWithCode(e.get(), 0, 'd'), 1);
  EXPECT_EQ(HasComplementWithCode(e.get(), 0, 'x'), 0);
  // A failed search returns slot 0, which is filled here, so the reference alone does not tell a
  // caller whether the code was found.
  EXPECT_EQ(&FindComplementWithCode(e.get(), 0, 'x'), &e->complements[0][0]);
}

// --- Clitics ------------------------------------------------------------------------------

TEST(Clitics, a_second_clitic_of_a_role_gets_its_own_slot) {
  Engine e;
  BuildStore(e.get());
  // The predicate has to be set before the clitics, because each new slot records it as its
  // predicatePos.
  e->predicate[0] = 3;
  SetReflexiveClitic(e.get(), 0, 2, 1);
  SetReflexiveClitic(e.get(), 0, 4, 1);
  SetDirectObjectClitic(e.get(), 0, 5, 0);
  SetDirectObjectClitic(e.get(), 0, 6, 1);
  // The four calls fill slots 0 to 3 in order: words 2 and 4 as 'R' of variant 1, then words 5 and
  // 6 as 'P' of variants 0 and 1.
  EXPECT_EQ(e->clitics[0][0].word, 2);
  EXPECT_EQ(e->clitics[0][1].word, 4);
  EXPECT_EQ(e->clitics[0][1].role, 'R');
  EXPECT_EQ(e->clitics[0][1].predicatePos, 3);
  EXPECT_EQ(HasReflexiveClitic(e.get(), 0, 1), 1);
  EXPECT_EQ(HasReflexiveClitic(e.get(), 0, 0), 0);
  EXPECT_EQ(GetDirectObjectCliticVariant(e.get(), 0), 0);
  EXPECT_EQ(&FindDirectObjectCliticSlot(e.get(), 0, 1), &e->clitics[0][3]);
  EXPECT_EQ(&FindIndirectObjectCliticSlot(e.get(), 0, 1), &e->clitics[0][4]);  // the first free one
  SetCliticSlot(e.get(), 0, -1, -1, 'P');  // every 'P', whatever its variant
  EXPECT_EQ(HasDirectObjectClitic(e.get(), 0, -1), 0);
  EXPECT_EQ(e->clitics[0][1].word, 4);
  EXPECT_EQ(e->clitics[0][2].word, -1);
  // Word 2 is left out of the search and word 4 still answers. The next check finds nothing, since
  // both 'R' slots belong to variant 1.
  EXPECT_EQ(HasOtherCliticOfRole(e.get(), 0, 'R', 2), 1);
  EXPECT_EQ(HasCliticOfRoleNotForVariant(e.get(), 0, 'R', 1), 0);
  RemoveClitic(e.get(), 0, 'R', 2, -1);
  EXPECT_EQ(e->clitics[0][0].word, 4);
  EXPECT_EQ(IsCliticOfRole(e.get(), 0, 'R', 4), 1);
}

TEST(Clitics, a_full_array_refuses_a_ninth) {
  Engine e;
  BuildStore(e.get());
  for (int16_t w = 0; w < 9; ++w) SetIndirectObjectClitic(e.get(), 0, w, 0);
  // Words 0 to 7 take the eight slots; word 8 is dropped without overwriting one of them.
  EXPECT_EQ(e->clitics[0][7].word, 7);
  EXPECT_EQ(IsCliticOfRole(e.get(), 0, 'I', 8), 0);
  // Initialising empties the whole array before it writes the one clitic, so it works even when
  // the array is full.
  InitCliticSlots(e.get(), 0, 9, 1, 'R');
  EXPECT_EQ(e->clitics[0][0].word, 9);
  EXPECT_EQ(e->clitics[0][1].word, -1);
}

}  // namespace

}  // namespace es_en
