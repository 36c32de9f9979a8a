// The rules of group_alternative_government.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/group_alternatives.h"

namespace es_en {

// The government of the sub-clause of level k (1..4; level 0 looks only for
// an adjective before the clause) opened at position d, read from the verb
// frames of the governing verb of level k-1 or of the adjective before d:
// the record with word d, the governor and the frame's values, or the empty
// record (all zero, word and predicateVariant -1).
void FindClauseGovernment(CEngine* engine, GovernmentRecord* out, int16_t k, int16_t d);
// 1 when FindClauseGovernment finds a governor.
int16_t HasClauseGovernor(CEngine* engine, int16_t k, int16_t d);

}  // namespace es_en
