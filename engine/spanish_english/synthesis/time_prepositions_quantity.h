// The rules of time_prepositions_quantity.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_transfer_steps.h"

namespace es_en {

void TranslateSomeOnlyLater(CEngine* engine, int16_t k, int16_t pos, int16_t value);

}  // namespace es_en
