// The fix-up rules of stored positions after an insert, a delete or a move.
#include <cstring>
#include <initializer_list>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/edit_fixups.h"
#include "engine/spanish_english/core/sentence_edits.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// The bounds rules differ from ShiftPosition: an end takes the word before a
// deleted last word and grows over a word inserted right after it; a start
// of 0 takes in a word inserted at 0, while every later start moves with its
// word (an insert at 0 moves the starts above 0 too).
void ShiftStart(int16_t& v, int16_t p, PositionEditKind kind) {
  if (kind == '-' && v > p) --v;
  if (kind == '+' && v > p && v > 0) ++v;
}
void ShiftEnd(int16_t& v, int16_t p, PositionEditKind kind) {
  if (v >= p) v = I16(kind == '-' ? v - 1 : v + 1);
}

// Removes entry k of the sub-clause table; the later entries move down.
void RemoveSubClauseEntry(CEngine* e, int k) {
  std::memmove(&e->subClauses[k], &e->subClauses[k + 1], sizeof(SubClauseEntry) * (SUB_CLAUSE_MAX - 1 - k));
  e->subClauses[SUB_CLAUSE_MAX - 1].verb = -1;
  e->subClauses[SUB_CLAUSE_MAX - 1].subject.word = -1;
  --e->subClauseLast;
  for (int16_t* index : {&e->subClauseCur, &e->subClauseResume})
    if (*index >= k) --*index;
}

void ShiftSubClausesAfterDelete(CEngine* e, int16_t p) {
  for (int k = 0; k <= e->subClauseLast && k < SUB_CLAUSE_MAX; ++k) {
    // A table never holds one verb twice; the loop keeps it so if it did.
    while (k <= e->subClauseLast && e->subClauses[k].verb == p) RemoveSubClauseEntry(e, k);
    SubClauseEntry& entry = e->subClauses[k];
    if (entry.verb > p) --entry.verb;
    ShiftPosition(e, entry.subject.word, p, '-');
  }
}

void ShiftSubClausesAfterInsert(CEngine* e, int16_t p) {
  for (SubClauseEntry& entry : e->subClauses) {
    if (entry.verb > p) ++entry.verb;
    if (entry.subject.word > p) ++entry.subject.word;
  }
}

// A level's bounds, predicate and candidate group.
void ShiftLevel(CEngine* e, int k, int16_t p, PositionEditKind kind) {
  ShiftStart(e->clauseStart[k], p, kind);
  ShiftEnd(e->clauseEnd[k], p, kind);
  ShiftPosition(e, e->predicate[k], p, kind);
  ShiftPosition(e, e->candidateGroup[k].word, p, kind);
  ShiftPosition(e, e->candidateGroup[k].predicatePos, p, kind);
}

}  // namespace

void ShiftStoredPositions(CEngine* e, int16_t p, PositionEditKind kind) {
  if (e == nullptr || (kind != '-' && kind != '+')) return;
  ForEachSentenceWord(e, [&](CWord* w) { ShiftPosition(e, w->linkPos, p, kind); });
  ShiftStoredPositionsButLinks(e, p, kind);
}

void ShiftStoredPositionsButLinks(CEngine* e, int16_t p, PositionEditKind kind) {
  if (e == nullptr || (kind != '-' && kind != '+')) return;
  ShiftStoredPositionsButRecords(e, p, kind);
  for (int k = 0; k < CLAUSE_LEVELS; ++k) {
    ForEachLevelSlotRecord(e, k, [&](SlotRecordRef r) {
      ShiftPosition(e, r.word, p, kind);
      ShiftPosition(e, r.predicatePos, p, kind);
    });
    if (kind == '-') CompactLevelSlots(e, I16(k));
  }
}

void ShiftStoredPositionsButRecords(CEngine* e, int16_t p, PositionEditKind kind) {
  if (e == nullptr || (kind != '-' && kind != '+')) return;
  ShiftStart(e->sentenceClauseStart, p, kind);
  ShiftEnd(e->sentenceClauseEnd, p, kind);
  ShiftPosition(e, e->trackedPosition, p, kind);
  for (int k = 0; k < CLAUSE_LEVELS; ++k) ShiftLevel(e, k, p, kind);
  if (kind == '-')
    ShiftSubClausesAfterDelete(e, p);
  else
    ShiftSubClausesAfterInsert(e, p);
}

void ShiftWordListLinks(CEngine* e, int16_t p, PositionEditKind kind) {
  if (e == nullptr) return;
  ForEachWordListWord(e, [&](CWord* w) { ShiftPosition(e, w->linkPos, p, kind); });
}

void RemapMovedPosition(CEngine*, int16_t& value, int16_t a, int16_t b) {
  if (value == -1) return;
  if (value == a) {
    value = b;
    return;
  }
  if (a < value) --value;
  if (value >= b) ++value;
}

// --- Shared re-pointing -----------------------------------------------------------------

CWordSlot* SentenceSlot(CEngine* e, int16_t i) { return e->sentence != nullptr ? e->sentence->GetAt(i) : nullptr; }

void RepointLinks(CEngine* e, int16_t fromPos, int16_t fromAlt, int16_t toPos, int16_t toAlt) {
  ForEachSentenceWord(e, [&](CWord* w) {
    if (w->linkPos == fromPos && w->linkAlt == fromAlt && IsValidPosition(e, w->linkPos)) {
      w->linkPos = toPos;
      w->linkAlt = toAlt;
    }
  });
}

void RepointSlotRecords(CEngine* e, int16_t fromPos, int16_t fromAlt, int16_t toPos, int16_t toAlt) {
  ForEachSlotRecord(e, [&](SlotRecordRef r) {
    if (IsValidPosition(e, r.word) && r.predicatePos == fromPos && r.predicateVariant == fromAlt) {
      r.predicatePos = toPos;
      r.predicateVariant = toAlt;
    }
  });
}

}  // namespace es_en
