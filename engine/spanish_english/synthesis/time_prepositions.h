// The rules of time_prepositions.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/phrase_services.h"

namespace es_en {

// Translates the preposition before p in temporal and spatial phrases of
// level k; it may move p (the phrase rules pass a scratch copy).
void TranslateTimePrepositions(CEngine* engine, int16_t k, int16_t& p);

}  // namespace es_en
