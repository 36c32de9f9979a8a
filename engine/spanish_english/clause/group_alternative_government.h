// The rules of group_alternative_government.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/group_alternatives.h"

namespace es_en {

// 1 when FindClauseGovernment finds a governor.
int16_t HasClauseGovernor(CEngine* engine, int16_t k, int16_t d);

}  // namespace es_en
