// The rules of argument_placement_rebinding.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

// 1 when one of its steps changed the level.
int16_t PlaceClauseArguments(CEngine* engine, int16_t k, char mode);

}  // namespace es_en
