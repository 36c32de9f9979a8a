// Decades and year plurals in the synthesis (decade_tokens.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Decades and year plurals; 1 when handled.
int16_t TranslateDecadeToken(CEngine* engine, char* text);

}  // namespace en_es
