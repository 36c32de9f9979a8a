// Services of the engine framework that the output assembly calls and that
// have no English-to-Spanish version yet; they stand in behind their names.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// 1 when word i's translation starts with one of the output adapter's
// reserved texts followed by '&'.
int16_t HasReservedPrefix(CEngine* engine, int16_t i);

// 1 when an output adapter is set, no outer object is, and the adapter's
// option cache holds the named option (with the value, when one is given).
int16_t IsOptionSet(CEngine* engine, const char* name, const char* value);

}  // namespace en_es
