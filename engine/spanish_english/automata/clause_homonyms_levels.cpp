// Level 0 of the clause frames as the clause-stage settling re-analyses it:
// the partial reset of its role records and the re-analysis with the
// predicate it holds, the sub-clause index restored afterwards.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms_evidence.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace clausepos {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

template <typename Slot, size_t N>
void EmptyWords(Slot (&slots)[N]) {
  for (Slot& slot : slots) {
    slot = Slot{};
    slot.word = -1;
  }
}

// The subject and the candidate, to see whether the promotion changed them.
struct SubjectState {
  int16_t subject;
  int16_t candidate;
  bool operator==(const SubjectState&) const = default;
};

SubjectState SubjectOfLevelZero(CEngine* e) { return {GetSubjectWord(e, 0, -1), e->candidateGroup[0].word}; }

void FindSubjectAndBuildFrame(CEngine* e) {
  RunFindClauseSubject(e, 0);
  RunSynthesizeClause(e, 0, 'X');
}

}  // namespace

int16_t EntryVerb(CEngine* e, int i) { return i >= 0 && i < SUB_CLAUSE_MAX ? e->subClauses[i].verb : -1; }

int16_t FindEntryOfVerb(CEngine* e, int16_t verb) {
  for (int i = 0; i < SUB_CLAUSE_MAX && IsValidPosition(e, e->subClauses[i].verb) != 0; ++i)
    if (e->subClauses[i].verb == verb) return I16(i);
  return -1;
}

void ResetLevelZeroSlots(CEngine* e) {
  e->candidateGroup[0] = GroupSlot{};
  e->candidateGroup[0].word = -1;
  EmptyWords(e->objects[0]);
  EmptyWords(e->subjects[0]);
  EmptyWords(e->clitics[0]);
  for (ValencySlot& slot : e->valency[0]) {
    slot = ValencySlot{};
    slot.argumentPos = -1;
  }
  e->selectedValencyA[0].argumentPos = -1;
  e->selectedValencyB[0].argumentPos = -1;
}

void ReanalyzeLevelZero(CEngine* e, bool promote) {
  const int16_t saved = e->subClauseCur;
  if (saved > 0) {
    e->subClauseCur = I16(saved - 1);
  } else {
    // No entry of the predicate: the index stays where it was.
    const int16_t entry = FindEntryOfVerb(e, e->predicate[0]);
    if (entry >= 0) e->subClauseCur = entry;
  }
  if (RunApplyClauseLevelRules(e, 0, 0) == 0) {
    if (e->subClauseCur < 1) {
      e->clauseStart[0] = e->sentenceClauseStart;
    } else {
      e->predicate[0] = EntryVerb(e, e->subClauseCur - 1);
      --e->subClauseCur;
      e->clauseStart[0] = I16(RunDelimitSubClause(e, 0, -1) + 1);
      e->clauseEnd[0] = I16(e->clauseStart[1] - 1);
      ++e->subClauseCur;
      e->predicate[0] = EntryVerb(e, e->subClauseCur);
    }
  }
  FindSubjectAndBuildFrame(e);
  if (promote) {
    const SubjectState before = SubjectOfLevelZero(e);
    RunPromoteGroupToSubject(e, 0, 'X');
    if (!(SubjectOfLevelZero(e) == before)) FindSubjectAndBuildFrame(e);
  }
  e->subClauseCur = saved;
}

}  // namespace clausepos

}  // namespace es_en
