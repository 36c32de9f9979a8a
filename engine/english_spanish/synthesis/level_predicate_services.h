// The transfer's services of a level's predicate: its preparation, the word
// of a new element, the merged stretch and the subject number.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Prepares the current level for predicate levelPredicate[L] (levelAnalysis,
// levelVerbElement, the pre-predicate letters); *afterPredicate gets the
// element after the level's verb element.
void AnalyseLevelPredicate(CEngine* engine, int16_t predicate, int16_t* predicates, int16_t* afterPredicate);
// Gives the new, empty element k a word of its own after element k - 1's
// head word; 1 when a word was inserted, 0 when the sentence is full.
int16_t InsertElementWord(CEngine* engine, int16_t k, int16_t flag, int16_t* extra, int16_t mode);
// Adjusts the variants of the words first..head of a merged stretch.
void AgreeMergedRange(CEngine* engine, int16_t first, int16_t head, int16_t flag);
void SetSubjectNumber(CEngine* engine, int16_t k, int16_t plural, int16_t singular);
// The transfer step of pronoun a before the demonstrative b.
void LinkPronounToDemonstrative(CEngine* engine, int16_t a, int16_t b);

}  // namespace en_es
