// The rules of word_class_rules_pronouns.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/pos_services.h"

namespace es_en {

void TranslateAnotherThose(CEngine* engine, int16_t pos);
void JoinCoordinatedAdverbs(CEngine* engine, int16_t& pos);
void TranslateAs(CEngine* engine, int16_t& pos);

}  // namespace es_en
