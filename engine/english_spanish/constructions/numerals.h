// Spanish numerals and the number mark. A number token carries its value and
// kind at code positions 1179-1184: 'h', the kind letter ('1' ordinal in
// digits, '2' ordinal in words, '3' cardinal in digits, '4' cardinal in
// words, '0' and '5' other numbers), the value as a little-endian 32-bit
// integer. Every number, date and time rule reads that mark.
//
// TranslateCardinal and GetTokenNumber are declared with the lexical rules,
// which call them; NumberFormFor too.
#pragma once

#include <cstdint>

#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {

class CEngine;

inline constexpr int kNumberMark = 1179;       // 'h'
inline constexpr int kNumberKind = 1180;       // the kind letter
inline constexpr int kNumberValue = 1181;      // four bytes, low first
inline constexpr int32_t kLargestNumber = 999999999;

// The Spanish inflection bases of the paradigm header.
int16_t NounParadigmBase();
int16_t AdjectiveParadigmBase();

// Writes the number mark of token i; false when i is no token.
bool SetTokenNumber(CEngine* engine, int16_t i, int32_t value, char kind);

// The word with its '/' accent mark resolved into buffer (128): with accent
// the letter after the mark gets its accent, without it the mark just goes.
char* ResolveAccentMark(const char* word, char* buffer, bool accent);

// Token i as "un" (paradigm A + 20) for the value 1, or dropped ("@") before
// a "ng0ecP" noun that is not at limit; false for values outside 1..999999,
// true without change for values other than 1.
bool RenderOneAsArticle(CEngine* engine, int16_t i, int16_t limit, int32_t value);

// Copies head over the first 28 code letters, blank-filled.
void WriteNumberHead(char* code, const char* head);

// ---- Services of later stages (the special constructions own the number ---
// ---- rules; lexical_stand_ins.cpp holds the defaults the lexical tests run) -
// The number of token i: value and kind letter; 1 for a kind '0'..'5'.
int16_t GetTokenNumber(CEngine* engine, int16_t i, int32_t* value, char* kind);
// Token i rendered as the Spanish numeral of value in the kind ('1' to '4');
// the special constructions own it.
void TranslateCardinal(CEngine* engine, int16_t i, int32_t value, char kind);
// The form a count imposes on what follows: base + 1 for 1, else base + 2.
int16_t NumberFormFor(int32_t value, int16_t base);

}  // namespace en_es
