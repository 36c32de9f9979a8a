// The rules of polarity_words.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_transfer_steps.h"

namespace es_en {

void SelectPolarityReadings(CEngine* engine, int16_t pos, int16_t k, char mode);
void SelectAdverbPolarityReadings(CEngine* engine, int16_t pos, int16_t k);

}  // namespace es_en
