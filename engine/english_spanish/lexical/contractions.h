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

}  // namespace en_es
