// The rules of clitic_slot_rebuild.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"

namespace es_en {

void RebuildCliticSlots(CEngine* engine, int16_t k);

namespace clause_args {

// The first 'R' and 'P' slots' variants beyond the predicate's alternatives
// become groupLast (groupFirst when groupLast does not lie beyond it).
void PullCliticVariantsIntoRange(CEngine* engine, int16_t k);

}  // namespace clause_args

}  // namespace es_en
