// The rules of valency_frames_apply.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/valency_frames.h"

namespace es_en {

// Sentence stage: finds the governor (with the fall-backs for an argument
// that opens an embedded level 1) and applies the frame. 1 when applied;
// 0 at once in the word-list stage.
int16_t MatchClauseValency(CEngine* engine, int16_t A, ValencySlot* frame, int16_t k);
// Carries the frame into the sentence: narrows the governor at G, stores the
// frame in its readings, makes sure a preposition stands before the argument
// at A (inserting an empty "@" one), sets the English preposition and verb
// form, and for a mark-'d' entry puts "again" after the argument. 1 when
// applied, 0 (nothing changed) when the frame is empty or G is not valid.
int16_t ApplyValencyFrame(CEngine* engine, int16_t G, int16_t A, ValencySlot* frame);

}  // namespace es_en
