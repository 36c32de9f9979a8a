// The comparison pass of the special constructions and the capitalised-token
// rule: quantities after "more than", "about" and the like, comparative and
// superlative modifiers, degree adverbs folded into the word they modify,
// and the capital that Spanish does not write on months and weekdays.
// Tokens are 1-based positions of the engine's word list.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// At the cursor, for a token whose case letter is 'L'. Always 0.
int16_t ApplyCapitalisedTokenRule(CEngine* engine);
// The comparison rules at the cursor, which they may move.
int16_t ApplyComparisonRules(CEngine* engine);

// The modifier before token *cursor folded into it; 1 when a rule folded or
// rewrote tokens (the cursor then follows the rule's group).
int16_t MergeDegreeModifier(CEngine* engine, int16_t* cursor);
// "possible" after a superlative at the cursor joins it. 1.
int16_t JoinPossibleAfterSuperlative(CEngine* engine, int16_t cursor);
void PrefixLessComparative(CEngine* engine, int16_t i);
void PrefixLeastSuperlative(CEngine* engine, int16_t i);
// "la mayoria de " (i acute) with the code head "h00m5".
void RenderMostAsMajority(CEngine* engine, int16_t i);

// Comparisons before a number; non-zero when the list changed, with the index
// of the word before the number left in *index.
int16_t ApplyQuantityComparison(CEngine* engine, int16_t* index);

}  // namespace en_es
