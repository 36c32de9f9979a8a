// The rules of clitic_slot_rebuild.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

void RebuildCliticSlots(CEngine* engine, int16_t k);

}  // namespace es_en
