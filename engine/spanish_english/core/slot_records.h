// One view of the records of the clause store that begin with word,
// predicatePos and predicateVariant, so the sentence edits fix them alike:
// the objects, subjects, complements, valency slots and clitics of every
// level, and its openerFrame, verbPattern, selectedValencyA and
// selectedValencyB ("the slot records"). candidateGroup is not one of them:
// the edits shift its positions but never re-point it.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"

namespace es_en {

struct SlotRecordRef {
  int16_t& word;
  int16_t& predicatePos;
  int16_t& predicateVariant;
};

inline SlotRecordRef SlotRecordOf(GroupSlot& s) { return {s.word, s.predicatePos, s.predicateVariant}; }
inline SlotRecordRef SlotRecordOf(CliticSlot& s) { return {s.word, s.predicatePos, s.predicateVariant}; }
inline SlotRecordRef SlotRecordOf(ValencySlot& s) { return {s.argumentPos, s.predicatePos, s.predicateAlt}; }
inline SlotRecordRef SlotRecordOf(GovernmentRecord& s) { return {s.word, s.predicatePos, s.predicateVariant}; }
inline SlotRecordRef SlotRecordOf(VerbPatternRecord& s) { return {s.word, s.predicatePos, s.predicateVariant}; }

// Calls f(SlotRecordRef) on every slot record of level k.
template <class F>
void ForEachLevelSlotRecord(CEngine* e, int k, F&& f) {
  for (GroupSlot& s : e->objects[k]) f(SlotRecordOf(s));
  for (GroupSlot& s : e->subjects[k]) f(SlotRecordOf(s));
  for (GroupSlot& s : e->complements[k]) f(SlotRecordOf(s));
  for (ValencySlot& s : e->valency[k]) f(SlotRecordOf(s));
  for (CliticSlot& s : e->clitics[k]) f(SlotRecordOf(s));
  f(SlotRecordOf(e->openerFrame[k]));
  f(SlotRecordOf(e->verbPattern[k]));
  f(SlotRecordOf(e->selectedValencyA[k]));
  f(SlotRecordOf(e->selectedValencyB[k]));
}

// Calls f(SlotRecordRef) on every slot record of every level.
template <class F>
void ForEachSlotRecord(CEngine* e, F&& f) {
  for (int k = 0; k < CLAUSE_LEVELS; ++k) ForEachLevelSlotRecord(e, k, f);
}

// 0 <= k < CLAUSE_LEVELS.
inline bool IsClauseLevel(int k) { return k >= 0 && k < CLAUSE_LEVELS; }

}  // namespace es_en
