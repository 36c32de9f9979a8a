// The rules of word_class_rules_participle.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/pos_services.h"

namespace es_en {

// 1 when the participle became an adjective reading.
int16_t TranslateOne(CEngine* engine, int16_t& pos);

}  // namespace es_en
