// Element tests shared by the level entry, the level push and the nested
// levels. Element 0, negative elements and elements past the list fail every
// test and read no letter.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace level_rules {

using element_words::Level;
inline bool InClause(const CEngine* e, int k) { return element_words::IsElement(e, k); }
inline int16_t Word(const CEngine* e, int k) { return element_words::Head(e, k); }
// Letter p of element k's head word; '\0' outside the clause.
inline char Ltr(const CEngine* e, int k, int p) {
  const int16_t w = Word(e, k);
  return InSentence(e, w) ? LetterAt(e, w, p) : '\0';
}
inline char Cat(const CEngine* e, int k) { return Ltr(e, k, 1); }
inline bool EHas(const CEngine* e, int k, int p, char c) { return InClause(e, k) && Ltr(e, k, p) == c && c != '\0'; }
inline bool EIn(const CEngine* e, int k, int p, const char* set) {
  const char c = Ltr(e, k, p);
  return c != '\0' && std::strchr(set, c) != nullptr;
}
inline void PutE(CEngine* e, int k, int p, char c) {
  const int16_t w = Word(e, k);
  if (InSentence(e, w)) PutLetter(e, w, p, c);
}
// Pe(n): the element of predicate n; 0 when n names none.
inline int16_t Pe(const CEngine* e, int n) {
  const ClauseWorkspace& c = e->clause;
  return n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : 0;
}
// A copy of element k's word code (1536 letters and a NUL); '0' letters
// outside the clause.
inline void CopyCode(const CEngine* e, char* to, int k) {
  const int16_t w = Word(e, k);
  if (InSentence(e, w)) {
    std::memcpy(to, e->words[w].code, kLevelCodeSize - 1);
  } else {
    std::memset(to, '0', kLevelCodeSize - 1);
  }
  to[kLevelCodeSize - 1] = '\0';
}
inline void SetCode(char* to, const char* text) {
  std::strncpy(to, text, kLevelCodeSize - 1);
  to[kLevelCodeSize - 1] = '\0';
}
// Letter p of a code copy (position p at byte p - 1).
inline bool CodeIn(const char* code, int p, const char* set) {
  const char c = code[p - 1];
  return c != '\0' && std::strchr(set, c) != nullptr;
}

}  // namespace level_rules
}  // namespace en_es
