// The adverb placement that the clause fix-up rules run (through
// core/stage_hooks.h).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Places the adverbs and modal words inside the English verb group of level k.
void PlaceAdverbsAndModals(CEngine* engine, int16_t k);

}  // namespace es_en
