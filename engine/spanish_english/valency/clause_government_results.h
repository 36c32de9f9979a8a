// The rules of clause_government_results.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/valency/clause_government.h"

namespace es_en {

// The present field of FindPrepGovernment's record.
int16_t GetPrepGovernmentResult(CEngine* engine, int16_t d, char cls, int16_t s, int16_t c);

}  // namespace es_en
