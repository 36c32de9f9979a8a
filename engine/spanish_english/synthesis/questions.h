// Questions and the progressive and negation repair of the verb group.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

class CEngine;

void KeepInterrogativeReadings(CEngine* engine, int16_t k);
// Splits off or creates the auxiliary of the verb group at pos as a new
// alternative 0 marked 'A' at verb code 18.
void BuildQuestionAuxiliary(CEngine* engine, int16_t pos);
// be + -ing of a verb that takes no -ing form becomes the simple form; be
// not before it becomes do not.
void TranslateNotAtPredicate(CEngine* engine, int16_t k);
void RepairProgressiveAtAlt(CEngine* engine, int16_t pos, int16_t a);

void SynthesizeQuestionForm(CEngine* engine, int16_t k);

}  // namespace es_en
