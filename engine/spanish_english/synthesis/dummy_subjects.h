// Dummy and impersonal subjects ("it", "there", "they", "one") of clauses
// that a verb frame governs or that are impersonal.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The dummy subject before the predicate of level k, from its verb frame.
int16_t InsertFrameDummySubject(CEngine* engine, int16_t k);
// "they" or "one" before the predicate of an impersonal clause.
void InsertImpersonalSubject(CEngine* engine, int16_t k);

}  // namespace es_en
