// The rules of valency_frames_governor.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/valency_frames.h"

namespace es_en {

// Searches leftwards from argument position A for the word whose entries A
// fills; the governor's position (the frame filled), or -1.
int16_t BuildValencyFrameAt(CEngine* engine, int16_t A, ValencySlot* frame, int16_t k);
// A copy of the first slot of BuildValencyFrameAt's frame into out (kind 0
// when none); answers out.
ValencySlot* GetGoverningValencySlotAt(CEngine* engine, ValencySlot* out, int16_t A, int16_t k);
// BuildValencyFrameAt's answer, frame discarded.
int16_t TestValencyFrameAt(CEngine* engine, int16_t A, int16_t k);

}  // namespace es_en
