// Internal helpers of the valency-frame files: the frame list being filled,
// the readings' entry and verb-frame lists, and clause-store tests that
// accept level -1 (no clause context: every test fails).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace valency_frames {

using namespace valency_positions;

constexpr int kSlots = kValencyFrameEntries;
constexpr int32_t kInfinitiveValue = 512;
constexpr int32_t kGerundValue = 1024;
constexpr int32_t kParticipleValue32 = 2048;
// Bit 1 of a level's flag byte.
constexpr uint8_t kLevelFlagBit1 = 1;

inline bool LevelValid(int k) { return k >= 0 && k < CLAUSE_LEVELS; }

// The frame being filled: appends until six slots are full.
struct CFrameFill {
  ValencySlot* frame;
  int count = 0;
  bool Full() const { return count >= kSlots; }
  void Append(const ValencySlot& s) {
    if (!Full()) frame[count++] = s;
  }
};

// Slot i of alternative list of the sentence slot at p; null when missing.
inline CWordSlot* SlotAt(CEngine* e, int p) { return WordListStage(e) || !Valid(e, p) ? nullptr : GetSlotAt(e, I16(p)); }
inline CWord* AltAt(CEngine* e, int p, int j) {
  CWordSlot* s = SlotAt(e, p);
  return s != nullptr && j >= 0 && j < s->Count() ? s->GetAt(j) : nullptr;
}
inline CWord* FirstAlt(CEngine* e, int p) { return AltAt(e, p, 0); }
inline CWord* LastAlt(CEngine* e, int p) {
  CWordSlot* s = SlotAt(e, p);
  return s != nullptr && s->Count() > 0 ? s->GetAt(s->Count() - 1) : nullptr;
}
// The class letter of the last alternative of slot p; 0 when missing.
inline char ClassOfLast(CEngine* e, int p) {
  CWord* w = LastAlt(e, p);
  return w != nullptr ? WordGetClassLetter(e, w) : 0;
}
inline bool IsParticipleWord(CEngine* e, CWord* w) { return w != nullptr && WordIsParticiple(e, w) != 0; }
inline bool IsInfinitiveWord(CEngine* e, CWord* w) { return w != nullptr && WordIsInfinitive(e, w) != 0; }
inline bool IsGerundWord(CEngine* e, CWord* w) { return w != nullptr && WordIsGerund(e, w) != 0; }
// A verb row of person 4 (third) and number 1.
inline bool IsThirdSingular(CEngine* e, CWord* w) {
  return w != nullptr && WordHasVerbFeatureRow(e, w, kFeaturePerson, 4, kFeatureNumber, 1, -1, 0) != 0;
}
inline bool HasVerbForm(CEngine* e, CWord* w, int32_t form) {
  return w != nullptr && form > 0 && form <= 0x7FFF &&
         WordHasVerbFeatureRow(e, w, kFeatureVerbForm, static_cast<int16_t>(form), -1, 0, -1, 0) != 0;
}
// Letter 3 of the first preposition reading: the preposition's class.
inline char PrepCode(CEngine* e, CWord* p) { return static_cast<char>(FirstOf(e, p, 'p', 3)); }

// The reading's six entries, or null.
inline ValencySlot* EntriesOf(CHomonym* h) { return h != nullptr ? h->valencyFrame : nullptr; }

}  // namespace valency_frames

}  // namespace es_en
