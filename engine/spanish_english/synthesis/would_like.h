// "Would like": a Spanish verb of wishing joined with the infinitive behind it
// (one sentence position, the verb group of a finite verb and an infinitive)
// is rendered "would" + "like". Called by the lexical stage's sentence slots
// on each such joined position; positions are 0-based sentence positions.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Marks the finite verb as wanting "to" (verb code 419 't'); when it is a
// wishing verb (130 'q') in the right group, it becomes "would like" and a
// leading alternative before it goes. A bad position changes nothing.
void TranslateWouldLike(CEngine* engine, int16_t pos);

}  // namespace es_en
