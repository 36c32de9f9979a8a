// Readings from dictionary records: the part of speech and the 500-letter
// grammar code of every reading of a word built from a look-up token.
//
// The token's feature area (CToken::grammarCode, the entry's 1024 grammar
// bytes) starts with the class byte, a part-of-speech letter or a combined
// code standing for a fixed set of readings (reading_rows.cpp). Each reading
// description gets one code: its letter, feature byte 1, its short block from
// code position 2, its long block from position 30, and the entry's second
// block at 350..356 and 360..376; it goes to the readings whose translations
// belong to that part of speech (paradigm ranges of the inflection header,
// engine/spanish_english/core/flex_table.h). Engine text, code page 850. Nothing is reported.
#pragma once

#include <cstdint>

namespace es_en {

class CToken;
class CWord;

// Rewrites the letters, grammar codes and feature matrices of the word's
// readings (made from the token's dictionary homonyms, in order, with preset
// letters) and removes the readings no description claims, never the last.
void BuildHomonymCodes(CWord* word, CToken* token);

// Builds one code for (letter, short block position, long block position)
// and gives it to the readings of the word that qualify; mode 1..3 tells
// nouns and verbs apart by their short-code marks and is written at code
// position 26.
void AssignReadingCode(CWord* word, const CToken* token, char letter, int16_t shortPosition,
                       int16_t longPosition, int16_t mode);

}  // namespace es_en
