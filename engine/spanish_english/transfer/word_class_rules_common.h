// The rules of word_class_rules_common.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/pos_services.h"

namespace es_en {

// Called before the first part-of-speech pass; does nothing.
void DisambiguationHookNoOp(CEngine* engine);

}  // namespace es_en
