// Feature matrices of the Spanish readings.
//
// Every reading carries up to 20 feature rows (person, number, gender, verb
// form, animacy; columns in engine/spanish_english/core/features.h) that the agreement rules
// narrow. DecodeFeatureMatrix (declared with the other rule services in
// engine/spanish_english/core/rule_services.h) builds them from the reading's class letter and
// the letter or small number the dictionary put at a fixed grammar-code
// position; FeatureMatrixFromLetter builds a free-standing matrix from one
// inflection letter. Both are pure table decoders: they read only the reading
// (or the letter) and write only the matrix; nothing is reported.
//
// Grammar-code positions read (engine text, compared as unsigned bytes):
//   a n s t: 2 the gender-number value (a byte, not a digit; table A)
//   h:       4 the same
//   m:       2 the person-number-gender letter (table B), 7 the animacy letter
//   n:       8 the semantic class letter (animacy)
//   v:       2 the verb-form letter or value (table C)
//   any:     2 or 434 '*' keep the rows present and add the new ones after them
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/rule_services.h"

namespace es_en {

class CEngine;

// The grammar-code letters of each verb form: cell [tense][number][person],
// tense 0..8 (8 the imperative), number 0 singular / 1 plural, person 0..2,
// each a NUL-terminated list of at most four letters. The byte layout is the
// one the rules index by hand: cell (t, n, p) starts at ((t*2 + n)*3 + p)*5.
extern const char g_verbFormLetters[9][2][3][5];

// Verb-form masks of column 3.
inline constexpr int16_t kImperativeForm = 256;
inline constexpr int16_t kInfinitiveForm = 512;
inline constexpr int16_t kGerundForm = 1024;
inline constexpr int16_t kParticipleForm = 2048;

// The rows present: rows count from row 0 while one of columns 0..4 is set
// (an infinitive row has no number, so the number column alone cannot tell).
int FeatureRowCount(const FeatureMatrix& matrix);

// Clears *matrix and fills it from one grammar-code letter as a reading of
// classLetter (a h m n s t v; any other class leaves it cleared). Writes no
// animacy and no dictionary copies. A null matrix is ignored.
void FeatureMatrixFromLetter(CEngine* engine, char letter, char classLetter, FeatureMatrix* matrix);

}  // namespace es_en
