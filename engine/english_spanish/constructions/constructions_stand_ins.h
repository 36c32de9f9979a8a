// Services that the special constructions call and that later stages own.
// Until their owners land, constructions_stand_ins.cpp gives each its
// smallest working form (weak definitions, so the real one replaces it at
// link time).
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/preposition_choice_row.h"

namespace en_es {

class CEngine;

// The word after token i cannot continue the phrase of token i
// (token_rules.cpp).
int16_t IsPhraseBoundaryAfter(CEngine* engine, int16_t i);

// Rules the per-token pass calls (the word rules are in word_rules.h).
// The expression splits (expression_splits.cpp): the last word of the
// expression at i split off when it belongs to what follows; the token at i
// needs going back into words; the split itself (flags 1: the first words may
// join the token before).
int16_t SplitExpressionTail(CEngine* engine, int16_t i);
int16_t NeedsMultiwordSplit(CEngine* engine, int16_t i);
void SplitMultiwordEntry(CEngine* engine, int16_t i, int16_t flags);
// Writes the government pair (english, spanish) into a set of the code; 1
// when written (the Spanish synthesis).
int16_t SetGovernmentPair(CEngine* engine, char* code, char set, unsigned char english, unsigned char spanish);

}  // namespace en_es
