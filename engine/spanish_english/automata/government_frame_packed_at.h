// The rules of government_frame_packed_at.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/government_frames.h"

namespace es_en {

void GetVerbPrepGovernmentAt(CEngine* engine, PackedGovernment* out, int16_t pos, char kind, int16_t flags,
                             int16_t next);

}  // namespace es_en
