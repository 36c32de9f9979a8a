// The particle "to" in the main pass (to_particle.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The particle "to" at *w; may push groups and move *w.
void HandleToParticle(CEngine* engine, int16_t* w, int16_t* verbGroupEnd, int16_t flag);

}  // namespace en_es
