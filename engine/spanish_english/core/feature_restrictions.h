// Feature-matrix restrictions and agreement: the verb rows restricted to a
// form or person, verb forms removed, the dictionary verb form set, two words
// narrowed to the rows they agree on, the rows of two words compared.
//
// Words are sentence word objects; null words change nothing and answer 0.
// Nothing is allocated: every working matrix is a 20-row local. A restriction
// that would leave no verb row, and an agreement that finds no row pair,
// leave both words untouched and answer 0.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// Verb restrictions: 1 when some verb reading kept a row. A reading whose
// rows would all go keeps them and is removed only when another kept one.
int16_t RestrictVerbForm(CEngine* engine, CWord* word, int16_t mask);      // column 3 compatible
int16_t RemoveVerbForm(CEngine* engine, CWord* word, int16_t mask);        // form bits taken out
int16_t RestrictVerbPerson(CEngine* engine, CWord* word, int16_t mask);    // column 0 compatible
int16_t RestrictVerbDictPerson(CEngine* engine, CWord* word, int16_t mask);  // column 5 compatible
// Column 8 of every row of every verb reading := form; removes nothing.
int16_t SetVerbDictForm(CEngine* engine, CWord* word, int16_t form);

// Row agreement: 1 when some row pair agrees and both words were narrowed to
// the agreeing rows. KeepNumberCompatibleRows wants equal number, person and
// verb form and equal or unset gender; KeepCommonRows equal dictionary
// columns 5 to 9; AgreeOnColumns equal-or-unset values on c0 and each of c1,
// c2, c3 that is not -1 (the result takes a's value, else b's).
int16_t KeepNumberCompatibleRows(CEngine* engine, CWord* a, CWord* b);
int16_t KeepCommonRows(CEngine* engine, CWord* a, CWord* b);
int16_t AgreeOnColumns(CEngine* engine, CWord* a, CWord* b, int16_t c0, int16_t c1, int16_t c2, int16_t c3);
// 1 when a verb row (verb form set) and a row of the other word are
// compatible in person, number and gender and share a verb-form bit (an unset
// form matches nothing here). Changes nothing.
int16_t PersonsCompatible(CEngine* engine, CWord* verb, CWord* other);
// Every reading of target gets the whole matrix of source's first reading.
void CopyFirstMatrixToAll(CEngine* engine, CWord* source, CWord* target);

}  // namespace es_en
