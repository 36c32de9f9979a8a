// A time or quantity group at position P of clause level k, as the time
// preposition rules read it.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace time_groups {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }
inline bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }

struct TimeGroup {
  CEngine* e;
  int16_t k;
  int16_t P;

  CWordSlot* Slot() const { return Valid(e, P) ? GetSlotAt(e, P) : nullptr; }
  int Count() const { return Slot() != nullptr ? Slot()->Count() : 0; }
  CWord* Alt(int i) const { return Slot() != nullptr ? Slot()->GetAt(i) : nullptr; }
  // Some noun reading of the word at q has c at k.
  bool Noun(int q, int16_t k, char c) const {
    CWord* w = Valid(e, q) ? GetWordAt(e, I16(q)) : nullptr;
    return w != nullptr && WordHasCode(e, w, 'n', k, c) != 0;
  }
  bool N65In(const char* set) const {
    for (const char* c = set; *c != 0; ++c)
      if (Noun(P, 65, *c)) return true;
    return false;
  }
  char Code(CWord* w, char cls, int16_t k) const {
    return w != nullptr ? static_cast<char>(WordGetCodeOfClass(e, w, cls, k)) : 0;
  }
};

}  // namespace time_groups

}  // namespace es_en
