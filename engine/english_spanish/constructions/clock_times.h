// Clock times as one Spanish time token ("las 22h30", "diez y media", "una
// menos cuarto"), and the Spanish preposition that the choice table gives
// for a time, date or number phrase. ChooseSpanishPreposition and
// MatchTextPattern are declared with the lexical rules, which call them.
#pragma once

#include <cstdint>

#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {

class CEngine;

// Preposition contexts the number, date and time rules pass.
inline constexpr char kDateContext = static_cast<char>(0xC8);
inline constexpr char kTimeContext = static_cast<char>(0xC9);

// The time that ends at token a rendered into one token; 1 when rendered.
// The engine's cursor ends on the time token (or on a).
int16_t TranslateClockTime(CEngine* engine, int16_t a);

}  // namespace en_es
