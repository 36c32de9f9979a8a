// Writing and testing government pairs set by set (the layout and the copy
// and clear operations are in clause/government_pairs.h).
//
// Set letters: 'n', 'f' (noun block), 'a' (adjective), 'd' (adverb), 't',
// 'i', 's', 'p' (verb); 'e' runs over every set. An adverb code with 'p' at
// 1196 holds the verb sets in its adverb block for the writes, copies and
// clears, never for HasGovernmentPair.
#pragma once

#include <cstdint>

#include "engine/english_spanish/clause/government_pairs.h"

namespace en_es {

class CEngine;

// Writes the pair (english, spanish) into the first free pair of the set, or
// over the pair that already has that English letter; 1 when written.
int16_t SetGovernmentPair(CEngine* engine, char* code, char set, unsigned char english, unsigned char spanish);
// 1 when the set holds a pair with that English letter (0: any pair).
int16_t HasGovernmentPair(CEngine* engine, const char* code, char set, unsigned char english);

// Word i's code holds the government pair (English letter, Spanish letter).
int16_t WordHasGovernmentPair(CEngine* engine, int16_t i, char english, char spanish);

// Copies word a's government pairs of set `from` into word b's set `to`.
void CopyWordGovernmentPairs(CEngine* engine, int16_t a, int16_t b, char from, char to);

}  // namespace en_es
