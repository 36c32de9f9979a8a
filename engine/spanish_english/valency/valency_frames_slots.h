// The rules of valency_frames_slots.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/valency_frames.h"

namespace es_en {

// Sets every slot of the frame to the cleared state.
void ClearValencyFrame(ValencySlot* frame);
// The entries of predicate word W (at position a, class letter c: 'v', 'n',
// 'a' or 'd') that argument word X fills after preposition word P (null for
// none), at level k. Answers the kind of the first slot: non-zero = matched.
char MatchValencySlotsForWord(CEngine* engine, ValencySlot* frame, CWord* predicate, int16_t a, char c,
                              CWord* preposition, CWord* argument, int16_t k);
// The same for alternative j of sentence slot p; every filled slot gets
// predicatePos p and predicateAlt j. 1 on a match, else 0.
int16_t MatchValencySlots(CEngine* engine, ValencySlot* frame, int16_t j, int16_t p, char c, CWord* preposition,
                          CWord* argument, int16_t k);

}  // namespace es_en
