// The rules of verb_frames_construction.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

// 1 when a verb frame governs level k's predicate.
int16_t TestVerbFrameConstruction(CEngine* engine, int16_t k, char mode);

}  // namespace es_en
