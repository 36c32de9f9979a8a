// Two English rule steps that earlier stages run through their stage hooks
// (core/stage_hooks.h): the lead of a clause structure level and the
// negated-coordination step of the clause transfer prologue.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The "even" rule (TranslateEven) for level k. The clause structure pass runs
// it for level 1, where it changes nothing it could be asked for.
void TranslateEvenAndInfinitiveLead(CEngine* engine, int16_t k);
// The English step for negated coordination at level k, position p: the
// rendering itself is left to TranslateNotEvenNeither, so nothing changes here.
void TranslateNegatedCoordination(CEngine* engine, int16_t k, int16_t position);

}  // namespace es_en
