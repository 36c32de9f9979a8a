// The English form of a pronoun in a subject slot: reflexives for a clitic
// taken as the subject, "which", "those that", "who", "that" or "what" for a
// relative.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_transfer_steps.h"

namespace es_en {

class CEngine;

void TranslateSubjectSlotPronoun(CEngine* engine, int16_t i, int16_t k);

void TranslatePossessivePronoun(CEngine* engine, int16_t k);
void TranslateReflexivePronoun(CEngine* engine, int16_t slot, int16_t k);

}  // namespace es_en
