// The rules of word_class_rules_adjective.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/pos_services.h"

namespace es_en {

void TranslateSuchAsLike(CEngine* engine, int16_t& pos);

}  // namespace es_en
