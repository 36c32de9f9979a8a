// English dates, weekdays and counted numbers at one token position,
// rewritten into one token with the Spanish date ("el", the day, "de", the
// month, "de", the year) or the number with its unit.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The rule at the engine's cursor; answers 0.
int16_t RecogniseNumbersAndDates(CEngine* engine);

bool IsNumericDate(const char* text);
// The digits of text into value; false at the first other character.
bool ParseDigits(const char* text, int32_t* value);
bool IsDayNumber(CEngine* engine, int16_t i);
bool IsMonthName(CEngine* engine, int16_t i);
bool IsWeekdayName(CEngine* engine, int16_t i);
bool IsYearNumber(CEngine* engine, int16_t i);
bool IsPeriodNoun(CEngine* engine, int16_t i);
bool IsCountedUnitNoun(CEngine* engine, int16_t i);

// The Spanish of the English preposition at token i before a date of the
// type; 1 when chosen (buffer holds 20), "@" when not.
int16_t ChooseSpanishDatePreposition(CEngine* engine, int16_t i, char* buffer, int type);
// The date in digits at token d with weekday w (-1 none).
void RenderNumericDate(CEngine* engine, int16_t d, int16_t w);
// The date of month m, day d, year y and weekday w (-1 none) into one
// token; *cursor ends on it.
void RenderDate(CEngine* engine, int16_t* cursor, int16_t m, int16_t d, int16_t y, int16_t w);

}  // namespace en_es
