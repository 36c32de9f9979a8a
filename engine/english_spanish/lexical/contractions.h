// English contractions taken apart in the post-lexical pass: he's, I'll,
// we'd, you're, they've become the word before the apostrophe and the
// expanded auxiliary (is or has, would or had by the words that follow);
// can't, don't, isn't and cannot become the positive verb and "not". The
// word-information spans are split at the apostrophe, so that the host sees
// both words.
//
// Both work on the word at the current word index of the engine's word
// list; the per-token rules of the special constructions call them.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The contraction word (category '1', '2', '6', '7' or '8'). May leave the
// current word index changed; the caller restores it.
void ExpandContractions(CEngine* engine);
// A negated verb form (category 'v' or 'z', position 4 one of 3 4 5 7 8):
// the positive form and "not" after it; the index is left on "not".
void ExpandCannot(CEngine* engine);

// ---- Services of later stages (lexical_stand_ins.cpp until they land) -----
// Word a reads as an adverb for the word b before it.
bool IsAdverbLike(CEngine* engine, int16_t a, int16_t b);
// 1 when a phrase ends at word i.
int16_t IsPhraseBoundaryAfter(CEngine* engine, int16_t i);
// The per-token rules of the post-lexical pass at the current word index.
int16_t ApplyTokenRules(CEngine* engine);

}  // namespace en_es
