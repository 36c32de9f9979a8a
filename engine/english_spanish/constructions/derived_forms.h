// The -mente adverbs and the degrees that the special constructions derive
// (derived_forms.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Kind 3 comparative, 4 superlative of token i.
int DeriveMenteAdverb(CEngine* engine, int16_t i, int kind);

}  // namespace en_es
