// Agreement of a finite predicate with its subject candidate (internal to
// the verb rules; run by SynthesizeImperative when both are valid).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

void AgreeWithCandidate(CEngine* engine, int16_t level, char mode);

}  // namespace es_en
