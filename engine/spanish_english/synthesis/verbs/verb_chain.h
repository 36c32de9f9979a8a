// The walk over the verbs of the predicate position (internal to the verb
// rules): each further verb of the chain is split off, inherits the features
// and codes of the verb that governs it, and is joined back.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

void WalkVerbChain(CEngine* engine, int16_t level, char mode);

}  // namespace es_en
