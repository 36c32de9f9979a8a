// Small element and level access shared by the clause transfer and the
// clause-variant preparation.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/synthesis/record_access.h"

namespace en_es {
namespace clause_access {

inline int16_t Level(const CEngine* e) {
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L <= kLevelMax ? L : 1;
}
// Head word of element k; 0 outside the element list.
inline int16_t Head(const CEngine* e, int k) {
  const ClauseWorkspace& c = e->clause;
  return k >= 1 && k <= c.elementCount && k < kElementSlots ? c.elementHead[k] : 0;
}
inline int16_t Start(const CEngine* e, int k) {
  const ClauseWorkspace& c = e->clause;
  return k >= 1 && k <= c.elementCount && k < kElementSlots ? c.elementStart[k] : 0;
}
// Predicate number n (1-based) of the predicate list; 0 none.
inline int16_t Predicate(const CEngine* e, int n) {
  const ClauseWorkspace& c = e->clause;
  return n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : 0;
}
// Letter p of element k's head word.
inline unsigned char HeadAt(const CEngine* e, int k, int p) { return record_access::At(e, Head(e, k), p); }
inline unsigned char HeadCat(const CEngine* e, int k) { return HeadAt(e, k, kPosCategory); }
inline bool HeadValid(const CEngine* e, int k) { return record_access::Valid(e, Head(e, k)); }
// The code of word i, or the scratch code for an invalid index.
inline const char* CodeOf(const CEngine* e, int i) {
  return record_access::Valid(e, i) ? e->words[i].code : e->scratchCode;
}
inline void CopyCode(char* to, const char* from) {
  std::memcpy(to, from, kCodeSize);
  to[kCodeSize] = '\0';
}

}  // namespace clause_access
}  // namespace en_es
