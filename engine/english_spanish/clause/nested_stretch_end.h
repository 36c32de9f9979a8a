// The search for where the next clause begins between the current
// predicate's verb and the next predicate of a nested level.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The first element of the clause of predicate next (the caller takes the
// result minus 1 as the current level's last element), or 0. Sets the next
// level's kind and marks the connector words it finds.
int16_t FindNestedStretchEnd(CEngine* engine, int16_t pred, int16_t next);

}  // namespace en_es
