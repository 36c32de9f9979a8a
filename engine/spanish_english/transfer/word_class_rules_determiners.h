// The rules of word_class_rules_determiners.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/pos_services.h"

namespace es_en {

void TranslateYourApproximately(CEngine* engine, int16_t pos);
void TranslateThatDeterminer(CEngine* engine, int16_t pos);
void TranslateNumeralQuantities(CEngine* engine, int16_t pos);

}  // namespace es_en
