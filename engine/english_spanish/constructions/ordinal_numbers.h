// Ordinal numbers written with digits (ordinal_numbers.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

int16_t ParseOrdinalNumber(CEngine* engine, const char* text);

}  // namespace en_es
