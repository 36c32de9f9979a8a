// Element and word access shared by the steps that prepare a clause piece
// for the transfer. An element outside the clause has head word 0, which
// fails every letter test.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace element_words {

inline int16_t Level(const CEngine* e) {
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L <= kLevelMax ? L : 1;
}
inline bool IsElement(const CEngine* e, int k) {
  return k >= 1 && k <= e->clause.elementCount && k < kElementSlots;
}
// Head word of element k; 0 outside the clause.
inline int16_t Head(const CEngine* e, int k) { return IsElement(e, k) ? e->clause.elementHead[k] : 0; }
inline int16_t Start(const CEngine* e, int k) { return IsElement(e, k) ? e->clause.elementStart[k] : 0; }
// Letter p of element k's head word ('\0' outside).
inline char El(const CEngine* e, int k, int p) { return ElementLetter(e, k, p); }
inline char Cat(const CEngine* e, int k) { return El(e, k, 1); }
inline char Sub(const CEngine* e, int k) { return El(e, k, 2); }
inline bool ElIn(const CEngine* e, int k, int p, const char* set) {
  const char c = El(e, k, p);
  return c != '\0' && std::strchr(set, c) != nullptr;
}
inline void PutEl(CEngine* e, int k, int p, char c) { PutElementLetter(e, k, p, c); }
// predicates[n - 1] when 1 <= n <= predicateCount, else 0 (no predicate).
inline int16_t Predicate(const CEngine* e, int n) {
  const ClauseWorkspace& c = e->clause;
  return n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : 0;
}
// The level's first and own predicate elements (0 when none).
inline int16_t FirstPredicateElement(const CEngine* e, int16_t L) {
  return Predicate(e, e->clause.levelPredicate[L] - e->clause.levelPredicateShift);
}
inline int16_t OwnPredicateElement(const CEngine* e, int16_t L) { return Predicate(e, e->clause.levelPredicate[L]); }
// Letter p of word i.
inline char W(const CEngine* e, int i, int p) { return LetterAt(e, i, p); }
inline bool WIn(const CEngine* e, int i, int p, const char* set) { return HasOneOf(e, i, p, set); }

}  // namespace element_words
}  // namespace en_es
