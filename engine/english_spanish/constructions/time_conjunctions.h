// The first pass of the special constructions over a window: the -ly adverb
// mark, the letter "a" as a word, the saved case letter, the adjective and
// noun marks, the kind of each time conjunction, the numbers and the
// possessives before "right" and "left".
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

inline constexpr int kSavedCase = 1124;
inline constexpr int kConjunctionKindMark = 1197;

// Runs its eight steps over the engine's token list; answers 0.
int16_t ApplyTimeConjunctionRules(CEngine* engine);
// The possessive at token k before "right" or "left", or the "'s" of token
// k before a participle read as "has" (possessive_rules.cpp); 1 when the
// list changed.
int16_t ApplyPossessiveRules(CEngine* engine, int16_t k);

}  // namespace en_es
