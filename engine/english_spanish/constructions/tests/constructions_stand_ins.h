// The rule of a later stage that the special constructions reach through
// core/later_rules.h and that the tests over the constructions stand in for
// (constructions_stand_ins.cpp, a weak default the real rule replaces).
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/preposition_choice_row.h"

namespace en_es {

class CEngine;

// Writes the government pair (english, spanish) into a set of the code; 1
// when written (the Spanish synthesis).
int16_t SetGovernmentPair(CEngine* engine, char* code, char set, unsigned char english, unsigned char spanish);

// The clause stage's preposition choice row (clause/preposition_choice.h).
bool FindPrepositionChoice(CEngine* engine, unsigned char classLetter, unsigned char context, uint32_t bits,
                           const PrepositionChoice** row);

}  // namespace en_es
