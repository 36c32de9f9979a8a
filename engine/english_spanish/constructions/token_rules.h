// The per-token rule pass of the special constructions and its small rules:
// contractions, negated verbs, expression splits, clock times, time
// expressions, hyphenated words, gerund nouns, '$'-marked nouns, noun
// compounds with a 'z' word, and the word rules. Tokens are 1-based positions
// of the engine's word list; the pass works at the engine's cursor.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The rules at the cursor, in their fixed order; the driver advances the
// cursor after the call. Always 0.
int16_t ApplyTokenRules(CEngine* engine);
// Expression mark 0xEF: the expression goes back into words unless it
// follows a subclass-'1' verb.
void ApplyExpressionSplitRule(CEngine* engine);
// An -ing adjective read as a noun; 1 when the token became one.
int16_t ApplyGerundNounRule(CEngine* engine);
// '$'-marked readings after a possessive or 's' noun; 1 when kept.
int16_t ApplyDollarNounRule(CEngine* engine);
// The word after token i cannot continue the phrase of token i.
int16_t IsPhraseBoundaryAfter(CEngine* engine, int16_t i);

}  // namespace en_es
