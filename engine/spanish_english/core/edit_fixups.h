// Internal helpers of the sentence edits: walks over the words of the
// sentence and of the word list, and the re-pointing of links and slot
// records that several edits share.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

// f(CWord*) on every alternative of every sentence position.
template <class F>
void ForEachSentenceWord(CEngine* e, F&& f) {
  if (e->sentence == nullptr) return;
  for (int p = 0; p < e->sentence->Count(); ++p) {
    CWordSlot* slot = e->sentence->GetAt(p);
    for (int a = 0; a < slot->Count(); ++a) f(slot->GetAt(a));
  }
}

// f(CWord*) on every word of the word list.
template <class F>
void ForEachWordListWord(CEngine* e, F&& f) {
  if (e->wordList == nullptr) return;
  for (int i = 1; i <= e->wordList->Count(); ++i) f(e->wordList->Get(i));
}

// Words whose link is (fromPos, fromAlt) now link to (toPos, toAlt).
void RepointLinks(CEngine* e, int16_t fromPos, int16_t fromAlt, int16_t toPos, int16_t toAlt);
// Slot records with a valid word tied to (fromPos, fromAlt) are tied to
// (toPos, toAlt).
void RepointSlotRecords(CEngine* e, int16_t fromPos, int16_t fromAlt, int16_t toPos, int16_t toAlt);
// The fix-ups of links and slot records after alternative j of position i
// left it (RemoveAlternative without taking it out).
void FixUpsAfterAlternativeLeft(CEngine* e, int16_t i, int16_t j);
// ShiftStoredPositions but for the words' links (a caller that fixes the
// links of several edits in one walk).
void ShiftStoredPositionsButLinks(CEngine* e, int16_t p, char kind);
// ShiftStoredPositionsButLinks but for the slot records and their compaction
// (a caller that fixes the records of several edits in one walk).
void ShiftStoredPositionsButRecords(CEngine* e, int16_t p, char kind);
// The sentence slot at i, null outside.
CWordSlot* SentenceSlot(CEngine* e, int16_t i);

}  // namespace es_en
