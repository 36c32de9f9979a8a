// Internal helpers of the noun-group rules: the alternatives of a slot and
// the few tests on them that every rule file uses. Sentence stage unless a
// helper says otherwise; a missing alternative answers null, 0 or "".
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace transfer {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }

inline int16_t AdjStart() { return static_cast<int16_t>(g_flexHeader[16]); }
inline int16_t NounStart() { return static_cast<int16_t>(g_flexHeader[15]); }

inline CWord* Alt(CEngine* e, int16_t p, int i) { return GetWordAtAlt(e, p, I16(i)); }
inline int16_t AltCount(CEngine* e, int16_t p) {
  CWordSlot* slot = GetSlotAt(e, p);
  return slot != nullptr ? I16(slot->Count()) : 0;
}
inline int16_t CurrentAlt(CEngine* e, int16_t p) {
  CWordSlot* slot = GetSlotAt(e, p);
  return slot != nullptr ? slot->current : -1;
}

// Translation t of reading j; "" when either is missing.
inline const char* TextOf(CWord* w, int j, int t) {
  CHomonym* h = HomonymOf(w, I16(j));
  if (h == nullptr || t < 0 || t >= h->Count()) return "";
  return h->GetAt(t)->text;
}
inline const char* FirstText(CWord* w) { return TextOf(w, 0, 0); }
inline bool FirstTextIs(CWord* w, const char* text) { return std::strcmp(FirstText(w), text) == 0; }

inline bool HasCode(CEngine* e, CWord* w, char cls, int k, char ch) {
  return w != nullptr && WordHasCode(e, w, cls, I16(k), ch) != 0;
}
inline bool HasCodeIn(CEngine* e, CWord* w, char cls, int k, const char* set) {
  return w != nullptr && WordHasCodeIn(e, w, cls, I16(k), set) != 0;
}
// An article reading with article letter (position 3) `letter`.
inline bool IsArticleWithLetter(CEngine* e, CWord* w, char letter) {
  return w != nullptr && WordIsArticle(e, w) && WordGetCodeOfClass(e, w, 't', 3) == static_cast<unsigned char>(letter);
}
// A preposition reading whose first preposition reading has letter 3 `letter`.
inline bool IsPrepositionWithLetter(CEngine* e, CWord* w, char letter) {
  return w != nullptr && WordIsPreposition(e, w) &&
         WordGetCodeOfClass(e, w, 'p', 3) == static_cast<unsigned char>(letter);
}
// Letter k of the first reading of class cls, as an unsigned byte.
inline int16_t CodeOf(CEngine* e, CWord* w, char cls, int k) {
  return w != nullptr ? WordGetCodeOfClass(e, w, cls, I16(k)) : 0;
}
// A nesting digit above '0' at position 407 of the first reading.
inline bool IsNested(CEngine* e, CWord* w) { return w != nullptr && WordGetCode(e, w, 407) > '0'; }

// The word keeps its first reading with the one fixed translation.
inline void SetFixed(CEngine* e, CWord* w, const char* text) {
  if (w != nullptr) WordSetTranslation(e, w, text);
}
// The word keeps its first reading with (adjStart + 1, form 1, text).
inline void SetModifierText(CEngine* e, CWord* w, const char* text) {
  if (w != nullptr) WordSetCodedTranslation(e, w, I16(AdjStart() + 1), 1, text);
}

}  // namespace transfer

}  // namespace es_en
