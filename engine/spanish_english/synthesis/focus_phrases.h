// The focus and cleft constructions that the clause rules hand to the
// synthesis (through core/stage_hooks.h).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Renders the focus or cleft construction of level k at p (alternative a or
// -1, second position q or -1) in English; trackedPosition := p.
int16_t TranslateFocusPhrases(CEngine* engine, int16_t k, int16_t p, int16_t a, int16_t q);

}  // namespace es_en
