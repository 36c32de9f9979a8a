// What follows a successful look-up of the current word. LookUpCurrentWord,
// MarkNumericPossessive and JoinBracketedPlural are declared with the lexical
// phase.
#pragma once

#include <cstdint>

#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {

class CEngine;

// LookUpCurrentWord with the word-information mode off during the call; the
// mode is 1 afterwards (only the word-information service calls it).
int16_t LookUpWordPlain(CEngine* engine, char* key);

}  // namespace en_es
