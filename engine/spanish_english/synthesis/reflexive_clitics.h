// The English of a Spanish reflexive clitic: a possessive before the
// subject, a reflexive pronoun word, "each other", or the reflexive after
// the verb's own translation.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"

namespace es_en {

class CEngine;

// Renders the reflexive clitic of level k; matrix holds the clitic's rows
// that agree with the verb (row 0: person, number).
void RenderReflexiveClitic(CEngine* engine, int16_t k, const FeatureMatrix& matrix);

}  // namespace es_en
