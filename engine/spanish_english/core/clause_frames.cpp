// Resetting and opening clause levels, and the small queries over them.
#include <cstring>
#include <initializer_list>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Empties the records of a clause level and gives the level its predicate and start.
// OpenClauseFrame may first hand a verb from the sub-clause table to the enclosing level k - 1,
// then has ResetClauseFrame clear level k and refill it from the entry subClauseCur names. The two
// queries at the end look through the alternatives of a slot for a verb.
template <class T>
void ZeroFill(T& record) {
  std::memset(static_cast<void*>(&record), 0, sizeof record);
}

// Zeroing has to come before the -1 marks: 0 is a real sentence position, so a record left at zero
// would name the first word instead of none.
void ClearLevelRecords(CEngine* e, int k) {
  ZeroFill(e->candidateGroup[k]);
  ZeroFill(e->objects[k]);
  ZeroFill(e->subjects[k]);
  ZeroFill(e->valency[k]);
  ZeroFill(e->clitics[k]);
  ZeroFill(e->openerFrame[k]);
  ZeroFill(e->verbPattern[k]);
  ZeroFill(e->selectedValencyA[k]);
  ZeroFill(e->selectedValencyB[k]);
  ZeroFill(e->complements[k]);
  // The single records are empty by word and governor, the arrays by word.
  e->candidateGroup[k].word = e->candidateGroup[k].predicatePos = -1;
  for (SlotRecordRef r : {SlotRecordOf(e->openerFrame[k]), SlotRecordOf(e->verbPattern[k]),
                          SlotRecordOf(e->selectedValencyA[k]), SlotRecordOf(e->selectedValencyB[k])})
    r.word = r.predicatePos = -1;
  ForEachLevelSlotRecord(e, k, [](SlotRecordRef r) { r.word = -1; });
}

// The first alternative of a position (the word itself in the word list).
CWord* FirstAlternativeAt(CEngine* e, int16_t pos) {
  if (e->wordList != nullptr) return GetWordAt(e, pos);
  CWordSlot* slot = e->sentence != nullptr ? e->sentence->GetAt(pos) : nullptr;
  return slot != nullptr ? slot->GetAt(0) : nullptr;
}

// A predicate marked 'S' at code 20 drops the mark and its code-16 letter.
void ApplySubjectMarkRule(CEngine* e, int16_t pos) {
  CWord* first = FirstAlternativeAt(e, pos);
  // The mark is replaced by '0' below, so a later reset on the same predicate no longer passes
  // this test.
  if (first == nullptr || WordGetCodeOfClass(e, first, 'v', 20) != 'S') return;
  SetCodeOfClassAt(e, pos, 'v', 16, '0');
  WordSetCodeOfClass(e, first, 'v', 20, '0');
}

}  // namespace

void ResetClauseFrame(CEngine* e, int16_t k, int16_t sub) {
  if (e == nullptr || !IsClauseLevel(k)) return;
  ClearLevelRecords(e, k);
  e->trackedPosition = -1;
  // With sub -2 a valid predicate survives the reset, though the level's records are cleared all
  // the same. Any other value outside the table, -1 included, leaves the level without a
  // predicate.
  const bool keep = sub == -2 && IsValidPosition(e, e->predicate[k]);
  if (!keep) {
    e->predicate[k] = -1;
    if (sub >= 0 && sub <= e->subClauseLast && sub < SUB_CLAUSE_MAX) {
      e->predicate[k] = e->subClauses[sub].verb;
      e->subjects[k][0] = e->subClauses[sub].subject;
    }
  }
  if (IsValidPosition(e, e->predicate[k])) ApplySubjectMarkRule(e, e->predicate[k]);
}

void OpenClauseFrame(CEngine* e, int16_t k, int16_t start) {
  if (e == nullptr || !IsClauseLevel(k)) return;
  // Without a current entry there is no verb to give the enclosing level.
  const bool current = e->subClauseCur >= 0 && e->subClauseCur < SUB_CLAUSE_MAX;
  // A predicate of -1 also counts as lying before start. Setting subClauseCur to -1 makes the next
  // test fail and the reset below leave level k without a verb.
  if (k > 0 && e->predicate[k] < start) {
    if (current) e->predicate[k - 1] = e->subClauses[e->subClauseCur].verb;
    e->subClauseCur = -1;
  }
  // Reads the entry before the current one, hence the test for > 0: with subClauseCur 3 the
  // enclosing level gets the verb of entry 2.
  if (e->subClauseCur > 0 && e->subClauseCur < SUB_CLAUSE_MAX && k > 0 &&
      IsValidPosition(e, FindNominalBefore(e, start)))
    e->predicate[k - 1] = e->subClauses[e->subClauseCur - 1].verb;
  ResetClauseFrame(e, k, e->subClauseCur);
  e->clauseStart[k] = start;
}

int16_t FindNextVerbAlternative(CEngine* e, int16_t i, int16_t j) {
  CWordSlot* slot = (e != nullptr && e->sentence != nullptr) ? e->sentence->GetAt(i) : nullptr;
  if (slot == nullptr) return -1;
  // j is the alternative looked at last: -1 starts at 0, and 2 starts at 3.
  for (int a = (j < -1 ? 0 : j + 1); a < slot->Count(); ++a)
    if (WordIsVerb(e, slot->GetAt(a))) return static_cast<int16_t>(a);
  return -1;
}

int16_t CheckVerbAgreement(CEngine* e, int16_t a, int16_t b) {
  if (e == nullptr || !IsValidPosition(e, a) || !IsValidPosition(e, b)) return 0;
  CWord* other = FirstAlternativeAt(e, b);
  if (other == nullptr) return 0;
  CWordSlot* slot = e->wordList == nullptr ? e->sentence->GetAt(a) : nullptr;
  const int count = slot != nullptr ? slot->Count() : 1;
  for (int alt = 0; alt < count; ++alt) {
    CWord* verb = slot != nullptr ? slot->GetAt(alt) : GetWordAt(e, a);
    // The first verb alternative with compatible persons decides: its agreement result is returned
    // even when it is 0, and later alternatives are not tried.
    if (WordIsVerb(e, verb) && PersonsCompatible(e, verb, other))
      return AgreeOnColumns(e, verb, other, 5, 6, 7, -1);
  }
  return 0;
}

}  // namespace es_en
