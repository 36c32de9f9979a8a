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

// The Spanish preposition of word i (text holds 1025); its value + 1, or 0.
int16_t ChooseSpanishPreposition(CEngine* engine, int16_t i, char* text, char column, int16_t governed,
                                 int16_t mode);
// The whole text matches an alternative of the pattern ('9' a digit, 'h'
// digits, 'a' a letter, 'A' letters, '|' between alternatives).
int16_t MatchTextPattern(CEngine* engine, const char* pattern, const char* text);

}  // namespace en_es
