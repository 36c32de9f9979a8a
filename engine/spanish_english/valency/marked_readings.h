// The rules of marked_readings.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/phrase_services.h"

namespace es_en {

// On every alternative of the position, drops the readings marked "+", "|",
// "$", 0xAF, 0x10, "%", 0xD2, 0xD3, a government mark or 0x16, then the verb
// readings with code 5 '0', then those marked 0xC3 (each only when some but
// not all readings carry the mark).
void DropMarkedReadingsAt(CEngine* engine, int16_t pos);

}  // namespace es_en
