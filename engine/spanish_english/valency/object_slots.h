// The direct objects of a level's predicate into the level's three object
// slots (objects[k][0..2] of the clause store). Sentence stage; a level
// outside 0..4 or a level without a valid predicate changes nothing.
//
// Changes: FillObjectSlots deletes the clitic that doubles a personal-'a'
// noun object before the predicate (modes other than 'X'), and writes and
// clears object slots; FillObjectSlotsSimple only writes slot 0.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The full rule set. mode 'X' (the argument driver and the valency
// matcher) skips the doubled-clitic step; in 'X' and 'T' the frame-key
// object before the predicate does not wait for the candidate group.
void FillObjectSlots(CEngine* engine, int16_t k, char mode);
// The reduced form over the predicate's first accusative government frame.
void FillObjectSlotsSimple(CEngine* engine, int16_t k);

}  // namespace es_en
