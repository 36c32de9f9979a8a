// Case letters and the coding of the pieces whose shape decides what they
// are: enumeration marks, Roman numerals, punctuation and special characters.
//
// Case letters (code position 30): ' ' no capital, 'L' initial capital, 'C'
// capitals, '1' the capitalised first word of a sentence. Category 0xE9 marks
// special characters and enumeration marks. Texts are cut at 127 characters.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;
class CToken;

inline constexpr char kSpecialCategory = '\xE9';

// Lower-cases the first *length characters of text, clears *found and sets
// *caseLetter; at a sentence start ' ' or 'L' become '1', and a capitalised
// word after a '1' first word makes that one 'L'.
void NormaliseWordCase(CEngine* engine, char* text, int16_t* length, int16_t* found, char* caseLetter);
// Case letter ' ', reduction mark ' ', quote state, entry number and found
// flag 0.
void ResetTokenMarks(CEngine* engine);
// 1 when the piece (with what follows it) was stored as an enumeration mark
// or a dictionary token.
int16_t HandleListMarker(CEngine* engine);
// 1 when the piece was stored as a Roman numeral; force admits i, v and x.
int16_t HandleRomanNumeral(CEngine* engine, int16_t force);
// Codes token i as punctuation (category, quote direction, mark 28).
void MarkPunctuationToken(CEngine* engine, int16_t i, char* text, int16_t* length);
// Category and mark 28 of the current token become 0xE9.
void MarkSpecialCharToken(CEngine* engine);
// 'L' capitalises every word start, 'C' every letter; others change nothing.
void ApplyCaseLetterToText(CEngine* engine, char caseLetter, char* text);
// Stores text as its own token at the current word index with mark 28.
void AddMarkedToken(CEngine* engine, const char* text, char mark);
// Stores a copy of record at the current word index without variant marks,
// with mark 28; the stored token, or null.
CToken* AddTokenFromWordEntry(CEngine* engine, DictEntryRecord record, char mark);
// Language hook: 0, nothing changed.
int16_t TokenRewriteHook(CEngine* engine, const char* text);

}  // namespace en_es
