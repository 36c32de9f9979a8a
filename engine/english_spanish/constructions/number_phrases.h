// Number phrases: English numbers in words, in digits with thousands
// separators or digit groups, and ordinals in digits read into one value and
// rendered as one Spanish numeral token, then the number's neighbours:
// ranges, "or so", bracketed repetitions, numeral nouns, currencies, units
// and percentages, "top", "consecutive", a noun before its number.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The marks dropped from quantity tokens (50 bytes, 48 distinct).
extern const char kQuantityMarks[51];

// The value of one number word or digit text, or -1; kind '0' (none), '1'
// ordinal in digits, '2' ordinal word, '3' digits, '4' cardinal word.
int32_t NumberWordValue(CEngine* engine, const char* lower, const char* code, char* kind);
// The value of the number that starts at token a, or -1; last: its last
// token.
int32_t ReadNumberWords(CEngine* engine, int16_t a, int16_t* last, char* kind);
// 1 when a number was recognised at token a and rendered (or a numeral
// phrase handled).
int16_t RecogniseNumberAt(CEngine* engine, int16_t a);
// The rules around the number at token i; the cursor ends on the number.
int16_t ApplyNumberContextRules(CEngine* engine, int16_t i, int32_t value, char kind);
int16_t ApplyNumberPhraseRules(CEngine* engine, int16_t i, int32_t value, char kind);
int16_t RenderNumeralAfterArticle(CEngine* engine, int16_t i);
int16_t NumberWithNumeralNoun(CEngine* engine, int16_t i, int32_t value);
// The numeral noun at token i multiplies the number before it ("a" read as
// one, or a number with a word between): they become one numeral token; the
// cursor ends on it.
int16_t MultiplyByNumeralNoun(CEngine* engine, int16_t i);

}  // namespace en_es
