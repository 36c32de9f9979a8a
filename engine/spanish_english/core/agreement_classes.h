// The classes that take part in agreement and the tests that tell whether a
// word has one (internal to the automata).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"

namespace es_en {

struct AgreementClass {
  char cls;
  int16_t (*has)(CEngine*, CWord*);
};

// The order in which a word is given its first agreement class.
inline constexpr AgreementClass kAgreementClasses[] = {
    {'n', WordIsNoun},          {'m', WordIsPronoun}, {'a', WordIsAdjective},   {'t', WordIsArticle},
    {'s', WordIsPronAdjective}, {'h', WordIsNumeral}, {'e', WordIsParticiple},
};
static_assert(sizeof(kAgreementClasses) / sizeof(kAgreementClasses[0]) == 7);

// 1 when the word has a reading of the agreement class cls.
inline bool WordHasAgreementClass(CEngine* e, CWord* word, char cls) {
  for (const AgreementClass& c : kAgreementClasses)
    if (c.cls == cls) return c.has(e, word) != 0;
  return false;
}

// The word's first agreement class; 0 when it has none.
inline char FirstAgreementClass(CEngine* e, CWord* word) {
  for (const AgreementClass& c : kAgreementClasses)
    if (c.has(e, word)) return c.cls;
  return 0;
}

}  // namespace es_en
