// An -ing word rebuilt as a noun, a verb word's features copied into its
// group's code, and the reading of a word behind a modifier.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/clause_state.h"

namespace en_es {

class CEngine;

// How word i behind a modifier or preposition reads: 'a' (before a noun,
// an adjective or a subclass-'8' word), 'n' or '0'.
char GuessModifierClass(CEngine* engine, int16_t i);

// Copies word i's verb features into the group code (positions 31 on,
// 5..15 into 12..22, 3 into 24, 12 into 1311, the person digit at 27, 'm' at
// 1279).
void CopyVerbFeaturesToGroup(CEngine* engine, char* code, int16_t i);
// The noun reading of -ing word i, its code rebuilt from its verb features.
void MakeGerundNoun(CEngine* engine, int16_t i, int16_t flag);

}  // namespace en_es
