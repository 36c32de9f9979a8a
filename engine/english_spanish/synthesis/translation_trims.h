// The trimming of a word's translation (translation_trims.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

void TrimTranslationTail(CEngine* engine, int16_t i, int16_t flag);

}  // namespace en_es
