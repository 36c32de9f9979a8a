// The rules that decide what an English -ing word becomes in Spanish when no
// verb chain takes it, and the group it heads.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/engine.h"

namespace en_es {

// *w: the -ing word in, the word the main pass resumes from out. result: the
// result letter of the sentence's -ing readings; b: the clause start
// boundary; *lastVerb: the last verb of the clause, in and out.
void ApplyNonFiniteRules(CEngine* engine, int16_t* w, char* result, int16_t b, int16_t* lastVerb);

// The name of the rule that decided the last -ing word ("" before any).
const char* LastNonFiniteRule(const CEngine* engine);

}  // namespace en_es
