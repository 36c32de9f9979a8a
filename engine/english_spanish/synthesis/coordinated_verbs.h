// Coordinated verbs that share their complements, and the transitivity
// decision taken at every verb of an infinitive clause.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Bits of the transitivity result read by ApplyTransitivityFlags.
inline constexpr int16_t kIntransitive = 0x01;
inline constexpr int16_t kNoUsageSelection = 0x02;
inline constexpr int16_t kKeepMarkedFB = 0x04;
inline constexpr int16_t kKeepOthersWithFB = 0x08;
inline constexpr int16_t kComplementKindOne = 0x20;
inline constexpr int16_t kKeepReflexive = 0x40;
inline constexpr int16_t kComplementKindZero = 0x80;

// The deferred-verb stack holds at most this many verbs.
inline constexpr int16_t kDeferredVerbMax = 10;

// At verb w (mode 'i' infinitive, 'v' finite verb, 'a' clause end): either
// defers the governing verb *F behind a coordinated verb, or decides the
// transitivity and transfers the pending and the deferred verbs. code is the
// clause code (the new verb's code is overwritten with it).
void DeferCoordinatedVerb(CEngine* engine, char mode, int16_t* F, char* code, int16_t w, int16_t chain);
// 0 transitive, 1 intransitive, 3 intransitive without usage selection,
// 32 complement kind 1, 64 reflexive object.
int16_t DecideVerbTransitivity(CEngine* engine, char mode, int16_t* F, char* code, int16_t w);
void ApplyTransitivityFlags(CEngine* engine, int16_t element, int16_t flags);
// Empties the deferred-verb stack.
void ClearDeferredVerbs(CEngine* engine);

}  // namespace en_es
