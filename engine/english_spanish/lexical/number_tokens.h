// Number tokens of the lexical phase: the number code and count class of a
// digit token, currency amounts split into sign and amount, number
// punctuation, and numbers glued to a unit (10KB, 10kg).
//
// All work on the engine's current entry record (entryRecords[0]); the token
// text passed is the piece being analysed. A routine that settles the token
// adds it to the word list at the current word index itself.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The number code over positions 1-30 ('h' at 1 and 28); a decimal number
// before a double quote takes the quote, a '%' is not counted, a leading '&'
// or '#' before a plain number goes. The old code is kept in savedCode.
void PrepareNumberCode(CEngine* engine, char* text, int16_t* length);
// A currency sign ('$', 0xDA, 0xC8) alone, before or after an amount: 1 when
// the sign token (and the amount token) were added.
int16_t SplitCurrencyToken(CEngine* engine, char* text);
// '-' and '/' marks in the code; non-zero when the text holds '/'.
int16_t MarkNumberPunctuation(CEngine* engine, const char* text);
// Every '&' and '#' of the text and of the translation becomes '$'; the
// text's length.
int16_t ReplaceAmpHashByDollar(CEngine* engine, char* text);
// The count class digit at code position 5.
void SetNumberCountClass(CEngine* engine, const char* text);
// A number glued to a unit, or a decade; 1 when the token is settled.
int16_t AnalyseNumberWithUnit(CEngine* engine);

}  // namespace en_es
