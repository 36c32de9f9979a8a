// Word order inside a verb element, run when the clause is finished: the
// adverbs, auxiliaries, conjunctions and commas between the element's front
// and its head move by their mark at code position 1101 ('x' stays, 'R'
// goes behind the head, 'L' to the front of the element, 'l' by the head's
// kind); unmarked words go to the element's default place.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

struct VerbElementPlacement {
  int16_t head = 0;      // the head's index after the moves (0: no element)
  int16_t frontEnd = 0;  // the first word behind the words moved to the front
};

// Reorders the words of verb element k (head 'v', 'i' or 'g') from its front
// to its head; the records move, the element list is left as it is. An
// element outside the sentence changes nothing.
VerbElementPlacement PlaceVerbElementWords(CEngine* engine, int16_t k);

}  // namespace en_es
