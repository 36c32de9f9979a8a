// Dummy and impersonal subjects ("it", "there", "they", "one") of clauses
// that a verb frame governs or that are impersonal.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

class CEngine;

// The dummy subject before the predicate of level k, from its verb frame.
int16_t InsertFrameDummySubject(CEngine* engine, int16_t k);
// "they" or "one" before the predicate of an impersonal clause.
void InsertImpersonalSubject(CEngine* engine, int16_t k);

void ChooseDummySubject(CEngine* engine, int16_t k, char mode);
void TranslateImpersonalSubject(CEngine* engine, int16_t k, char mode);

}  // namespace es_en
