// The rules of preposition_value.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/coordination_second.h"

namespace es_en {

// The preposition's government value v reaches the complement at p of level
// k (owned by the valency rules).
void PropagatePrepositionValue(CEngine* engine, int16_t k, int16_t p, int16_t v);

}  // namespace es_en
