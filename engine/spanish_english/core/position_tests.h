// Internal helpers of the clause navigation, nominal, subject-fit and clause
// lead tests: position validity, the two stages, and letter tests on the
// word at a position. Every test on a missing position answers false.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace valency_positions {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }
inline bool Valid(CEngine* e, int p) { return IsValidPosition(e, I16(p)) != 0; }
// True while the word list exists: positions are 1-based word indexes.
inline bool WordListStage(CEngine* e) { return e->wordList != nullptr; }
// GetWordAt answers null for every position IsValidPosition refuses.
inline CWord* WordAt(CEngine* e, int p) { return GetWordAt(e, I16(p)); }
// The first part-of-speech letter (punctuation carries its mark); 0 when missing.
inline char ClassAt(CEngine* e, int p) { return GetClassLetterAt(e, I16(p)); }
// Sentence slots only; 0 in the word-list stage or for a missing slot.
inline char RoleAt(CEngine* e, int p) { return WordListStage(e) || !Valid(e, p) ? 0 : GetRoleAt(e, I16(p)); }
// Some reading of class cls ('X' any) of the word has ch / a letter of set at k.
inline bool Has(CEngine* e, CWord* w, char cls, int k, char ch) {
  return w != nullptr && WordHasCode(e, w, cls, I16(k), ch) != 0;
}
inline bool HasIn(CEngine* e, CWord* w, char cls, int k, const char* set) {
  return w != nullptr && WordHasCodeIn(e, w, cls, I16(k), set) != 0;
}
inline bool HasAt(CEngine* e, int p, char cls, int k, char ch) { return Has(e, WordAt(e, p), cls, k, ch); }
inline bool HasInAt(CEngine* e, int p, char cls, int k, const char* set) {
  return HasIn(e, WordAt(e, p), cls, k, set);
}
// Letter k of the first reading of class cls; 0 without one.
inline int16_t FirstOf(CEngine* e, CWord* w, char cls, int k) {
  return w != nullptr ? WordGetCodeOfClass(e, w, cls, I16(k)) : 0;
}
// A reading of class cls with a non-NUL letter 1 (the has-class rule).
inline bool IsClass(CEngine* e, CWord* w, char cls) { return w != nullptr && WordHasClassReading(e, w, cls) != 0; }
inline bool IsClassAt(CEngine* e, int p, char cls) { return IsClass(e, WordAt(e, p), cls); }
// A verb that is neither participle nor gerund.
inline bool IsFiniteVerbWord(CEngine* e, CWord* w) {
  return IsClass(e, w, 'v') && WordIsParticiple(e, w) == 0 && WordIsGerund(e, w) == 0;
}
// The preposition class letter (position 3 of the first preposition reading).
inline int16_t PrepClassAt(CEngine* e, int p) { return FirstOf(e, WordAt(e, p), 'p', 3); }

// The noun semantic classes (noun position 8) and the inanimate position-32 set.
inline constexpr char kAnimateClasses[] = "apnxy";
inline constexpr char kInanimateClasses[] = "lgxy";
inline constexpr char kThirdClasses[] = "ngby";
inline constexpr char kInanimateCode32[] = "gjo\xA1\xAF\xA2\xA3\xA9";

}  // namespace valency_positions

// The sentence slot at p and its alternatives; none for a missing position.
// A namespace of its own: the clause transfer has accessors of these names.
namespace slot_positions {

using valency_positions::I16;
using valency_positions::Valid;

inline CWordSlot* Slot(CEngine* e, int p) { return Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr; }
inline int Count(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->Count() : 0;
}
inline CWord* Alt(CEngine* e, int p, int i) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr && i >= 0 && i < s->Count() ? s->GetAt(i) : nullptr;
}
inline int Current(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->current : -1;
}
inline int Third(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->third : -1;
}

}  // namespace slot_positions

}  // namespace es_en
