// An -ing word rebuilt as a noun, a verb word's features copied into its
// group's code, and the reading of a word behind a modifier.
//
// MakeGerundNoun (groups/clause_services.h) and CopyVerbFeaturesToGroup
// (groups/verb_chain_services.h) are declared where the group stage calls
// them.
#pragma once

#include <cstdint>

#include "engine/english_spanish/groups/clause_services.h"
#include "engine/english_spanish/groups/verb_chain_services.h"

namespace en_es {

class CEngine;

// How word i behind a modifier or preposition reads: 'a' (before a noun,
// an adjective or a subclass-'8' word), 'n' or '0'.
char GuessModifierClass(CEngine* engine, int16_t i);

}  // namespace en_es
