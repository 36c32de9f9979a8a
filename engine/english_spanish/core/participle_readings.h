// The noun, adjective or participle reading of an -ed or -ing word
// (participle_readings.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// ---- Framework readings that the group stages call (participle_readings.cpp) --
// Resolves an -ed or -ing word w into a noun, adjective or participle reading:
// kind 'e' a participle (which may open a verb group with push set), kind
// 'a' an adjective code ("a0", "00000a" from position 4); lastVerb (or null)
// is the verb chain's last-verb position; push also pushes a one-word group.
// The later stages' steps go through g_readingHooks (reading_hooks.h).
void MakeParticipleOrAdjectiveAt(CEngine* engine, int16_t w, char kind, int16_t* lastVerb, int16_t push);

}  // namespace en_es
