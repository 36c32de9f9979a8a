// The sink services of the output assembly on this engine's side
// (sink_services.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Copies at most 255 characters of text into out (256 bytes); the
// transliteration step, which changes nothing in this engine.
void CopyShortText(CEngine* engine, const char* text, char* out);
// Framework services of the output assembly that have no version for this
// engine yet.
// 1 when word i's translation starts with one of the output adapter's
// reserved texts followed by '&'.
int16_t HasReservedPrefix(CEngine* engine, int16_t i);
// 1 when an output adapter is set, no outer object is, and the adapter's
// option cache holds the named option (with the value, when one is given).
int16_t IsOptionSet(CEngine* engine, const char* name, const char* value);

}  // namespace en_es
