// The rules of tense_sequence_pairs.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/clause_structure.h"

namespace es_en {

int16_t RestrictRelativeClauseForms(CEngine* engine, int16_t k, char state);
int16_t TestFrontedSubordinate(CEngine* engine, int16_t k);
void AdjustFrontedSubordinateTense(CEngine* engine, int16_t k);

}  // namespace es_en
