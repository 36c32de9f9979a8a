// Inserting, taking out and moving the alternatives of one position; the
// slot keeps its own three indexes, these keep the links and slot records.
#include "engine/spanish_english/core/edit_fixups.h"
#include "engine/spanish_english/core/sentence_edits.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// The records tied to an alternative of position i (a valid word).
template <class F>
void ForEachTiedRecord(CEngine* e, int16_t i, F&& f) {
  ForEachSlotRecord(e, [&](SlotRecordRef r) {
    if (IsValidPosition(e, r.word) && r.predicatePos == i) f(r);
  });
}

}  // namespace

void FixUpsAfterAlternativeLeft(CEngine* e, int16_t i, int16_t j) {
  ForEachSentenceWord(e, [&](CWord* w) {
    if (w->linkPos != i || w->linkAlt == -1) return;
    if (w->linkAlt > j)
      --w->linkAlt;
    else if (w->linkAlt == j)
      w->linkAlt = -1;
  });
  // A record tied to the alternative that left names the one before it (or
  // any, for alternative 0): the rules that take a word out re-tie it.
  ForEachTiedRecord(e, i, [&](SlotRecordRef r) {
    if (r.predicateVariant >= j) --r.predicateVariant;
  });
}

namespace {

template <class TakeOut>
int16_t TakeOutAlternative(CEngine* e, int16_t i, int16_t j, TakeOut takeOut) {
  CWordSlot* slot = e != nullptr ? SentenceSlot(e, i) : nullptr;
  if (slot == nullptr || slot->GetAt(j) == nullptr || !takeOut(slot)) return 0;
  FixUpsAfterAlternativeLeft(e, i, j);
  return 1;
}

}  // namespace

int16_t InsertAlternative(CEngine* e, int16_t i, int16_t j, CWord* word) {
  CWordSlot* slot = e != nullptr ? SentenceSlot(e, i) : nullptr;
  if (slot == nullptr) {
    delete word;
    return 0;
  }
  if (!slot->InsertAt(j, word)) return 0;  // the slot deleted the refused word
  ForEachSentenceWord(e, [&](CWord* w) {
    if (w->linkPos == i && w->linkAlt != -1 && w->linkAlt >= j) ++w->linkAlt;
  });
  ForEachTiedRecord(e, i, [&](SlotRecordRef r) {
    if (r.predicateVariant >= j) ++r.predicateVariant;
  });
  return 1;
}

int16_t AppendAlternative(CEngine* e, int16_t i, CWord* word) {
  CWordSlot* slot = e != nullptr ? SentenceSlot(e, i) : nullptr;
  return InsertAlternative(e, i, I16(slot != nullptr ? slot->Count() : 0), word);
}

int16_t RemoveAlternative(CEngine* e, int16_t i, int16_t j) {
  return TakeOutAlternative(e, i, j, [j](CWordSlot* s) { return s->DetachAt(j) != 0; });
}

int16_t DeleteAlternative(CEngine* e, int16_t i, int16_t j) {
  return TakeOutAlternative(e, i, j, [j](CWordSlot* s) { return s->RemoveAt(j) != 0; });
}

int16_t MoveAlternative(CEngine* e, int16_t i, int16_t a, int16_t b) {
  CWordSlot* slot = e != nullptr ? SentenceSlot(e, i) : nullptr;
  if (slot == nullptr || !slot->Move(a, b)) return 0;
  const int16_t landed = I16(a < b ? b - 1 : b);
  ForEachSentenceWord(e, [&](CWord* w) {
    if (w->linkPos == i) RemapMovedPosition(e, w->linkAlt, a, landed);
  });
  // The records tied to the moved alternatives follow them as well.
  ForEachTiedRecord(e, i, [&](SlotRecordRef r) { RemapMovedPosition(e, r.predicateVariant, a, landed); });
  return 1;
}

}  // namespace es_en
