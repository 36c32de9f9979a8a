// Inserting, deleting, moving and merging whole positions, in the sentence
// and in the word list.
#include <new>

#include "engine/spanish_english/core/edit_fixups.h"
#include "engine/spanish_english/core/sentence_edits.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Every position stored for the sentence stage after a move of a to final
// index b; the clause bounds are left as they are.
void RemapStoredPositions(CEngine* e, int16_t a, int16_t b) {
  auto remap = [&](int16_t& v) { RemapMovedPosition(e, v, a, b); };
  remap(e->trackedPosition);
  for (int k = 0; k < CLAUSE_LEVELS; ++k) {
    remap(e->predicate[k]);
    remap(e->candidateGroup[k].word);
    remap(e->candidateGroup[k].predicatePos);
    ForEachLevelSlotRecord(e, k, [&](SlotRecordRef r) {
      remap(r.word);
      remap(r.predicatePos);
    });
  }
  ForEachSentenceWord(e, [&](CWord* w) { remap(w->linkPos); });
  for (SubClauseEntry& entry : e->subClauses) {
    remap(entry.verb);
    remap(entry.subject.word);
  }
}

}  // namespace

int16_t InsertWordAt(CEngine* e, int16_t i, const CWord* word) {
  if (e == nullptr || e->sentence == nullptr || word == nullptr) return 0;
  CWordSlot* slot = new (std::nothrow) CWordSlot(*word, 0);
  if (slot == nullptr) return 0;
  if (slot->Count() == 0) {  // the word's copy failed
    delete slot;
    return 0;
  }
  // Only a position that is really there shifts the others.
  if (!e->sentence->InsertAt(i, slot)) return 0;
  ShiftStoredPositions(e, I16(i - 1), '+');
  return 1;
}

int16_t InsertWordListWordAt(CEngine* e, int16_t i, const CWord* word) {
  if (e == nullptr || e->wordList == nullptr || word == nullptr) return 0;
  CWord* copy = new (std::nothrow) CWord(*word);
  if (copy == nullptr || !e->wordList->InsertAt(i - 1, copy)) return 0;
  ShiftWordListLinks(e, I16(i - 1), '+');
  return 1;
}

void DeleteWordAt(CEngine* e, int16_t i) {
  if (e == nullptr) return;
  if (e->wordList != nullptr) {
    DeleteWordListWordAt(e, i);
    return;
  }
  if (e->sentence == nullptr || !e->sentence->RemoveAt(i)) return;
  ShiftStoredPositions(e, i, '-');
}

void DeleteWordListWordAt(CEngine* e, int16_t i) {
  if (e == nullptr) return;
  if (e->wordList == nullptr) {
    if (e->sentence != nullptr) DeleteWordAt(e, i);
    return;
  }
  if (!e->wordList->RemoveWord(i)) return;
  ShiftWordListLinks(e, i, '-');
}

int16_t MovePosition(CEngine* e, int16_t a, int16_t b) {
  if (e == nullptr || e->sentence == nullptr || !e->sentence->MoveListItem(a, b)) return 0;
  RemapStoredPositions(e, a, I16(a < b ? b - 1 : b));
  return 1;
}

void MergePositions(CEngine* e, int16_t a, int16_t b) {
  CWordSlot* target = e != nullptr ? SentenceSlot(e, a) : nullptr;
  CWordSlot* source = e != nullptr ? SentenceSlot(e, b) : nullptr;
  if (target == nullptr || source == nullptr || a == b) return;
  while (source->Count() > 0) {
    CWord* copy = new (std::nothrow) CWord(*source->GetAt(0));
    if (copy == nullptr || !AppendAlternative(e, a, copy)) return;  // b keeps what was not copied
    DeleteAlternative(e, b, 0);
  }
  DeleteWordAt(e, b);
}

void MoveWordListWordTo(CEngine* e, int16_t a, int16_t b) {
  if (e == nullptr || e->wordList == nullptr || a == b) return;
  if (!IsValidPosition(e, a) || !IsValidPosition(e, b)) return;
  e->wordList->Swap(a, b);
  // The links follow the exchanged words.
  ForEachWordListWord(e, [&](CWord* w) {
    if (w->linkPos == a)
      w->linkPos = b;
    else if (w->linkPos == b)
      w->linkPos = a;
  });
}

int16_t MoveWordListWord(CEngine* e, int16_t a, int16_t b) {
  if (e == nullptr || e->wordList == nullptr || !e->wordList->MoveWordListItem(a - 1, b - 1)) return 0;
  const int16_t landed = I16(a < b ? b - 1 : b);
  ForEachWordListWord(e, [&](CWord* w) { RemapMovedPosition(e, w->linkPos, a, landed); });
  return 1;
}

}  // namespace es_en
