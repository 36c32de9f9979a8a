// The rules of those_the_one.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_transfer_steps.h"

namespace es_en {

void TranslateThoseTheOne(CEngine* engine, int16_t k);

}  // namespace es_en
