// Word tests shared by the noun-group searches (bounds and adjective
// attachment): each takes any position, answers false (or NUL) for one that
// is not valid, and changes nothing. "X agrees with Y" is AgreesAt with X as
// the first word, mode 0: a 0 in a row of the first word is a wildcard.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace group_words {

using Pos = int16_t;

inline Pos P(int p) { return static_cast<Pos>(p); }
inline bool V(CEngine* e, int p) { return IsValidPosition(e, P(p)) != 0; }

// One class test per word class the searches name, 'g' gerund, 'e' participle,
// '0' null word.
inline bool Is(CEngine* e, int p, char cls) {
  if (!V(e, p)) return false;
  switch (cls) {
    case 'n': return IsNounAt(e, P(p)) != 0;
    case 'a': return IsAdjectiveAt(e, P(p)) != 0;
    case 'e': return IsParticipleAt(e, P(p)) != 0;
    case 'g': return IsGerundAt(e, P(p)) != 0;
    case 'h': return IsNumeralAt(e, P(p)) != 0;
    case 't': return IsArticleAt(e, P(p)) != 0;
    case 's': return IsPronAdjectiveAt(e, P(p)) != 0;
    case 'm': return IsPronounAt(e, P(p)) != 0;
    case 'd': return IsAdverbAt(e, P(p)) != 0;
    case 'c': return IsConjunctionAt(e, P(p)) != 0;
    case 'k': return IsParticleAt(e, P(p)) != 0;
    case 'p': return IsPrepositionAt(e, P(p)) != 0;
    case 'v': return IsVerbAt(e, P(p)) != 0;
    case '0': return IsNullWordAt(e, P(p)) != 0;
    default: return false;
  }
}
inline bool AnyOf(CEngine* e, int p, const char* classes) {
  for (const char* c = classes; *c != '\0'; ++c)
    if (Is(e, p, *c)) return true;
  return false;
}
inline char Letter(CEngine* e, int p) { return V(e, p) ? GetClassLetterAt(e, P(p)) : '\0'; }
// Letter k of the first reading of class cls; some reading of cls with a letter of set.
inline int16_t Code(CEngine* e, int p, char cls, int k) { return V(e, p) ? GetCodeOfClassAt(e, P(p), cls, P(k)) : 0; }
inline bool CodeIn(CEngine* e, int p, char cls, int k, const char* set) {
  return V(e, p) && WordHasCodeIn(e, GetWordAt(e, P(p)), cls, P(k), set) != 0;
}
inline bool Agrees(CEngine* e, int x, char cx, int y, char cy) {
  return V(e, x) && V(e, y) && AgreesAt(e, x, cx, y, cy, 0) != 0;
}
// Word at p is of class cls and agrees with the noun (p first).
inline bool AgreesWithNoun(CEngine* e, int p, char cls, int noun) {
  return Is(e, p, cls) && Agrees(e, p, cls, noun, 'n');
}
// Word at p is of class cls and the noun agrees with it (noun first).
inline bool NounAgreesWith(CEngine* e, int noun, int p, char cls) {
  return Is(e, p, cls) && Agrees(e, noun, 'n', p, cls);
}
inline bool Separator(CEngine* e, int p) { return V(e, p) && IsSeparatorAt(e, P(p)) != 0; }
inline bool Quote(CEngine* e, int p) { return Letter(e, p) == '"'; }
inline bool CommaOrConjunction(CEngine* e, int p) { return Letter(e, p) == ',' || Is(e, p, 'c'); }
inline bool OpeningBracket(CEngine* e, int p) {
  if (!V(e, p)) return false;
  const char* c2 = GetCodeFrom2At(e, P(p));
  const char* c1 = GetCodeFrom1At(e, P(p));
  return c2 != nullptr && (c2[0] == '(' || (c2[0] == '0' && c1 != nullptr && c1[0] == '('));
}
inline bool IsDe(CEngine* e, int p) { return Code(e, p, 'p', 3) == 'd'; }
// An adverb of degree (code 4 in set) right before an adjective (or participle).
inline bool DegreeAdverbBefore(CEngine* e, int p, const char* set, const char* next) {
  return Is(e, p, 'd') && CodeIn(e, p, 'd', 4, set) && AnyOf(e, p + 1, next);
}
inline bool NumeralOne(CEngine* e, int p) {
  return Is(e, p, 'h') && Code(e, p, 'h', 2) == '0' && Code(e, p, 'h', 3) == '1';
}
inline bool CanHeadPronoun(CEngine* e, int p) { return Is(e, p, 'm') && CodeIn(e, p, 'm', 4, "ahij"); }
inline bool FirstLetterIn(CEngine* e, int p, char cls, int k, const char* set) {
  const int16_t c = Code(e, p, cls, k);
  return c != 0 && std::strchr(set, c) != nullptr;
}

}  // namespace group_words

}  // namespace es_en
