// A negation word that the verb chain left after the verbs of an element
// ("is not"): its "no" goes before the element's verb.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// When element k's head (or first word) carries 'a' at 1259 and the chain's
// negation adverb, reading "no", follows a verb word of the element or its
// head: that word loses its text and "no" is put in front of the element's
// first translated verb word before it. 1 when moved.
int16_t MoveTrailingNegationBeforeVerb(CEngine* engine, int16_t k);

// When element k is a translated finite verb word alone and the next word is
// a negative adverb ('N' as its 'd' block letter 2, "never"), the adverb's
// text goes in front of the verb's and the adverb keeps none. 1 when moved.
int16_t MoveTrailingNegativeAdverbBeforeVerb(CEngine* engine, int16_t k);

}  // namespace en_es
