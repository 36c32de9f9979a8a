// The rules of government_frame_objects.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/government_frames.h"

namespace es_en {

// The direct-object frame (kind 'A') of the verb at position h, alternative v,
// that fits the clitic pronoun at o and clause level k (-1: none); the empty
// frame with word -1 when none fits. The At form takes the slot's current
// alternative (0 in the lexical phase).
void FindObjectFrame(CEngine* engine, GovernmentFrame* out, int16_t h, int16_t v, int16_t o, int16_t k);
void FindObjectFrameAt(CEngine* engine, GovernmentFrame* out, int16_t h, int16_t o, int16_t k);
// 1 when FindObjectFrameAt finds a frame with a non-zero subCode.
int16_t HasObjectFrameAt(CEngine* engine, int16_t h, int16_t o, int16_t k);

}  // namespace es_en
