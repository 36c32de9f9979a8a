// The role of a word after a pre-modifier (modifier_roles.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The role of word i after a pre-modifier: 'a' before a noun or adjective,
// 'n' when its position 30 is set or a finite form follows, else '0'.
char GuessNounOrAdjectiveRole(CEngine* engine, int16_t i);

}  // namespace en_es
