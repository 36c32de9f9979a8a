// The particle "to" before an infinitive that depends on another verb of the
// predicate's group, and "may" for "must" after one subject pronoun class.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_transfer_steps.h"

namespace es_en {

class CEngine;

// y -1 (or the predicate itself) lets the infinitive step run.
void InsertInfinitiveTo(CEngine* engine, int16_t k, int16_t y);

void TranslateNotEvenNeither(CEngine* engine, int16_t pos, int16_t k);

}  // namespace es_en
