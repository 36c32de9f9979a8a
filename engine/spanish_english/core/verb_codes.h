// Word primitives: the verb members of the grammar-code family. They are the
// core of grammar_codes.h with class 'v' and a fixed position (first verb
// reading for getters, some verb reading for tests, every verb reading for
// setters); their rows are in verb_members.inc. Conventions: word_access.h.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

// The two fixed sets of position 130.
inline constexpr char kVerbCode130Set1[] = "aISPCvHe123F";
inline constexpr char kVerbCode130Set2[] = "aIQSPCATE56Dve43F";
static_assert(sizeof(kVerbCode130Set1) == 12 + 1 && sizeof(kVerbCode130Set2) == 17 + 1);

#define ZELVO_MEMBER ZELVO_MEMBER_INLINE
#include "engine/spanish_english/core/verb_members.inc"
#undef ZELVO_MEMBER

// Word list: WordVerbCode16IsP on the word. Sentence: the current alternative,
// then the alternative that the slot's `second` names.
int16_t VerbCode16IsPAt(CEngine* engine, int16_t pos);
// Some verb reading has a letter of "abrdvc" at 14; else some verb reading's
// letters 10 and 11 are not both '0'.
int16_t VerbCode14InAbrdvcAt(CEngine* engine, int16_t pos);
int16_t WordVerbCode14InAbrdvc(CEngine* engine, CWord* word);

}  // namespace es_en
