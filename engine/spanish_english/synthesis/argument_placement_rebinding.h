// The rules of argument_placement_rebinding.cpp that other files call, and
// the first steps of the argument placement that it runs.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"

namespace es_en {

// 1 when one of its steps changed the level.
int16_t PlaceClauseArguments(CEngine* engine, int16_t k, char mode);

namespace clause_args {

// Steps of the argument placement (argument_placement.cpp): 1 when one of
// them changed the level.
int16_t PlaceArgumentsFirstSteps(const Level& L);

}  // namespace clause_args

}  // namespace es_en
