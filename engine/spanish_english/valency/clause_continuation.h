// Where a clause level continues after a comma or a conjunction: a second
// member of the same construction. k is a clause level; positions 0-based.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/clause_structure.h"

namespace es_en {

class CEngine;

// The position where the continuation of level k begins, or -1. Where the
// second member lacks the level's opening preposition or subordinator, a
// silent copy of it (translated "@") is inserted before that member; readings
// may be narrowed also when the answer is -1.
int16_t FindClauseContinuation(CEngine* engine, int16_t k);

// The second member of level k after its end, or -1.
int16_t FindCoordinatedContinuation(CEngine* engine, int16_t k);

}  // namespace es_en
