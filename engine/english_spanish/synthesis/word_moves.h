// Word and clause-element moves: whole records change places, so the output
// assembly writes the words in array order.
//
// Word indexes are 1-based and valid from 1 to the word count; a move with an
// invalid index changes nothing. Element moves keep the clause element list,
// the predicate list and the element fields of the span list's clause
// variants pointing at the same elements.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct ClauseVariant;

// Records a and b exchange places.
void SwapWords(CEngine* engine, int16_t a, int16_t b);
// The records exchange everything but their codes; positions 28, 29, 30 and
// 1232 go with the contents.
void SwapWordCodes(CEngine* engine, int16_t a, int16_t b);
// Words first..mid move behind mid+1..last, each block in its order;
// nothing when mid >= last.
void RotateWords(CEngine* engine, int16_t first, int16_t mid, int16_t last);
// *value becomes b when it is a, a when it is b.
void SwapIndexValue(int16_t* value, int16_t a, int16_t b);
// Elements a and b exchange their words; the 'p' mark at 1166 stays at its
// element place; the predicate list and every clause variant of the span
// list but `variant` (may be null) are renumbered.
void SwapClauseElements(CEngine* engine, int16_t a, int16_t b, ClauseVariant* variant);
// Elements a..b move behind b+1..last; the clause-first 'L' at position 30
// goes to the new first word. Nothing when b >= last.
void MoveClauseElements(CEngine* engine, int16_t a, int16_t b, int16_t last, ClauseVariant* variant);
// i - 1, or i - 2 over an adverb ('f' or 'd') at i - 1; 0 for i <= 1.
int16_t PreviousWordSkippingModifier(CEngine* engine, int16_t i);

}  // namespace en_es
