// Operations of the rule subsystems (group automata and homonym resolution,
// clause rules, transfer, output) that the word primitives call.
#pragma once

#include <cstdint>
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;
class CHomonym;
class CWord;

// Recomputes the reading's feature matrix from its class letter and grammar
// code (the word owns the reading and is not read).
void DecodeFeatureMatrix(CWord* word, CHomonym* reading);

// 1 when the word at i (its readings of class clsI) and the word at j (class
// clsJ) agree through their feature matrices (mode 0 gender and number, 1
// gender, 2 number, 4 also person). When clsI is 1 to 3, i is a gender mask
// (1 masculine, 2 feminine, 4 neuter) and clsI a number mask (1 singular, 2
// plural, 3 either).
int16_t AgreesAt(CEngine* engine, int i, int clsI, int j, int clsJ, int mode);
// The by-word form of AgreesAt; no side effect.
int16_t AgreesWithWord(CEngine* engine, int16_t i, int16_t clsI, CWord* word, char clsJ, int16_t mode);

// Applies the matrix operation op ('&' keep matching rows, '-' take values
// out, '?' test, 'x' set) to the readings of class cls with up to four
// (column, value) pairs, column -1 for an unused pair. 1 when a reading of the
// class kept a non-empty matrix; the class never loses all its readings.
int16_t ApplyFeatureOp(CEngine* engine, CWord* word, char cls, char op, int16_t col1, int16_t val1,
                       int16_t col2, int16_t val2, int16_t col3, int16_t val3, int16_t col4,
                       int16_t val4);

// 1 when the readings of class cls (0 any) at pos can be plural / singular.
int16_t CanBePluralAt(CEngine* engine, int pos, char cls);
int16_t CanBeSingularAt(CEngine* engine, int pos, char cls);
// The noun of the group reaching pos (direction 0 left, 1 right); -1 when none.
int FindGroupNoun(CEngine* engine, int pos, int direction, char cls);

// 1 when the first adverb reading's letter 20 is 'n' (with the 0x1F rule).
int16_t WordIsAdverbCode20n(CEngine* engine, CWord* word);

// The closing partner of a quote or bracket; '0' for any other character.
char PairedMarkCode(CEngine* engine, char c);

}  // namespace es_en
