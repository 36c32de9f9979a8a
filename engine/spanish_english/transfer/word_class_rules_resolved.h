// The rules of word_class_rules_resolved.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/automata/clause_homonyms_services.h"

namespace es_en {

// The transfer's rule for a word left with readings of one class.
void ApplyResolvedWordRule(CEngine* engine, int16_t pos);

}  // namespace es_en
