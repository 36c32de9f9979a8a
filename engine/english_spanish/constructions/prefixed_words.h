// The Spanish of a word with a known English prefix (prefixed_words.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Builds the Spanish of token i for a known prefix; false when not handled.
bool TranslatePrefixedWord(CEngine* engine, const char* prefix, int16_t i);

}  // namespace en_es
