// Services that the special constructions call and that later stages own.
// Until their owners land, constructions_stand_ins.cpp gives each its
// smallest working form (weak definitions, so the real one replaces it at
// link time).
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/preposition_choice_row.h"

namespace en_es {

class CEngine;

// The word after token i cannot continue the phrase of token i (the
// per-token rules own it).
int16_t IsPhraseBoundaryAfter(CEngine* engine, int16_t i);

}  // namespace en_es
