// The verb-form test the clause-level rules run (through core/stage_hooks.h).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// 1 when some verb alternative at a shares a verb form with the first
// alternative at b (or both are participles, or both gerunds); else 0.
int16_t ShareVerbForm(CEngine* engine, int16_t a, int16_t b);

}  // namespace es_en
