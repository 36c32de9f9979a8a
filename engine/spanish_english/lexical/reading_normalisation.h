// Reading normalisation: after a word's readings have their grammar codes,
// their feature matrices and frame records are built from the codes, two verb
// families get senses the dictionary does not list, and a few defaults are
// filled in. Called whenever a word's readings have been built or rebuilt;
// running it again over the same word adds no sense twice. Engine text, code
// page 850; the built-in senses take their paradigm codes from the inflection
// header (verbParadigmStart, engine/spanish_english/core/flex_table.h). Nothing is reported.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// Built-in senses, then per reading: feature matrix, every frame record, the
// noun default (position 35 'd') and the "pers" note; then the object frames
// shared between twin verb readings.
void NormalizeHomonyms(CEngine* engine, CWord* word);
// Rebuilds only the frame records of every reading: no sense, no matrix.
void NormalizeHomonymsLight(CEngine* engine, CWord* word);
// The copula senses (group A) and the aspect senses (group B) as copies of
// the readings that call for them; a word that has them already gets none.
void AddBuiltInSenses(CEngine* engine, CWord* word);
// 1 when a noun reading of wordA shares its second semantic letter (position
// 32, '0' included) with a noun reading of wordB, or both have a noun reading
// of the place-and-thing group there; else 0.
int16_t SameSemanticClass(CEngine* engine, CWord* wordA, CWord* wordB);

}  // namespace es_en
