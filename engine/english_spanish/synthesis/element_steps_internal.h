// Shorthands of the element steps over the clause workspace and the word
// records (element_transfer_steps.h lists the steps).
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/record_access.h"

namespace en_es {
namespace element_steps {

using record_access::At;
using record_access::AtIn;
using record_access::Cat;
using record_access::In;
using record_access::Put;
using record_access::Rec;
using record_access::Sub;
using record_access::Valid;

inline constexpr int16_t kFixed = 32000;

inline int16_t Head(const CEngine* e, int k) {
  return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : int16_t(0);
}
// The first word of element k; a start that was never set (0, or past the
// head) reads as the word after the previous element's head.
inline int16_t Start(const CEngine* e, int k) {
  if (k < 1 || k >= kElementSlots) return 0;
  const int16_t start = e->clause.elementStart[k];
  const int16_t head = e->clause.elementHead[k];
  if (start >= 1 && start <= head) return start;
  const int16_t after = int16_t(e->clause.elementHead[k - 1] + 1);
  return after >= 1 && after <= head ? after : head;
}
inline int Level(const CEngine* e) {
  const int l = e->clause.currentLevel;
  return l >= 0 && l < kLevelSlots ? l : 0;
}
inline const char* Text(const CEngine* e, int i) { return Rec(e, i).translation; }
inline bool TextIs(const CEngine* e, int i, const char* t) { return std::strcmp(Text(e, i), t) == 0; }
// Letters of a code given as text (null reads as '0').
inline unsigned char CodeAt(const char* code, int p) { return code != nullptr ? CodeLetter(code, p) : '0'; }
inline bool Unset(unsigned char c) { return c == '0' || c == ' '; }
// Fixed text (paradigm 32000, form 0) as word i's whole translation.
inline void SetFixed(CEngine* e, int i, const char* text) {
  if (Valid(e, i)) SetWordTranslation(e, int16_t(i), text, kFixed, 0);
}
// The first paradigm and form of word i.
inline int16_t FirstParadigm(const CEngine* e, int i) { return Rec(e, i).paradigms[0]; }
inline int16_t FirstForm(const CEngine* e, int i) { return Rec(e, i).forms[0]; }

// The clause's predicate elements: the predicate list entries from the
// level mark minus the extra predicate count up to the mark (1-based
// numbers). Answers the count written to out (at most kPredicateMax).
inline int ClausePredicates(const CEngine* e, int16_t* out) {
  const ClauseWorkspace& c = e->clause;
  const int mark = c.levelPredicate[Level(e)];
  const int extra = c.levelPredicateShift < 0 ? 0 : c.levelPredicateShift;
  int n = 0;
  for (int p = mark - extra; p <= mark && p >= 1; ++p)
    if (p <= c.predicateCount && p <= kPredicateMax) out[n++] = c.predicates[p - 1];
  return n;
}

// The verb word of element k: its head when unchained (pos 1329 '0' or
// blank), else the nearest word before the head, down to the element's first
// word, of category 'v', 'i' or 'e' whose translation is not "ne#"; 0 none.
inline int16_t VerbWordOf(const CEngine* e, int k) {
  const int16_t h = Head(e, k);
  if (Unset(At(e, h, kPosVerbChainMark))) return h;
  for (int w = h - 1; w >= Start(e, k) && w >= 1; --w)
    if (In(Cat(e, w), "vie") && !TextIs(e, w, "ne#")) return int16_t(w);
  return 0;
}

}  // namespace element_steps
}  // namespace en_es
