// The choice of a word's invariable translations (paradigm 32000), which the
// group builders and the transfer make for connector-like words.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Word i keeps its invariable variants; with 'S' at code position 11 it then
// keeps those marked 0x0F together with the unmarked ones, otherwise it loses
// every marked variant. Non-zero when the invariable variants were kept (0
// when it has none, and nothing changes then).
int16_t KeepInvariableTranslations(CEngine* engine, int16_t i);

}  // namespace en_es
