// Services of other stages that the valency and predicate rules call, with
// their owners' signatures. Each owner defines its own.
#pragma once

#include <cstdint>

#include "engine/core/features.h"

namespace es_en {

class CEngine;

// The packed government frame of the verb at pos (its current alternative)
// for preposition class kind and flag bits, the governed word at next (-1
// none); govCode 0 when the verb has none. The result carries the verb's
// position and alternative.
void GetVerbPrepGovernmentAt(CEngine* engine, PackedGovernment* out, int16_t pos, char kind, int16_t flags,
                             int16_t next);
// The index of the last alternative after j of slot position that still
// belongs to the noun group begun at alternative j; j when none.
int16_t TestGroupAlternatives(CEngine* engine, int16_t position, int16_t j);

}  // namespace es_en
