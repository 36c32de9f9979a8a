/*
 * Hands the level on to TranslateEven and drops its result; the negated-coordination step has an
 * empty body.
 */
#include "engine/spanish_english/synthesis/clause_lead_rules.h"

#include "engine/spanish_english/transfer/preverbal_span.h"

namespace es_en {

void TranslateEvenAndInfinitiveLead(CEngine* e, int16_t k) { static_cast<void>(TranslateEven(e, k)); }

void TranslateNegatedCoordination(CEngine*, int16_t, int16_t) {}

}  // namespace es_en
