// The rules of valency_frames_match.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/valency_frames.h"

namespace es_en {

// Locates the argument (A, or -1 to search right of M) and its preposition,
// checks the words between, and tries the predicate's alternatives. On a
// match every filled slot gets argumentPos A. 1 or 0.
int16_t MatchValencyFrame(CEngine* engine, ValencySlot* frame, int16_t k, int16_t M, char c, int16_t A);
// MatchValencyFrame at level 0 into a scratch frame.
int16_t CanMatchValencyFrame(CEngine* engine, int16_t M, char c, int16_t A);

}  // namespace es_en
