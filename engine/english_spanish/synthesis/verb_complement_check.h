// Whether the verb, predicative adjective or noun heading a clause element
// takes the infinitive, -ing or clause complement at a later element; on
// clause elements and, while the element list is empty, on groups.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// 1 when the head of element a takes the complement at element e. b: the
// element of a governing word (0 none, -1 from group scans and clause
// rules); d: an element compared with b.
int16_t CheckVerbComplement(CEngine* engine, int16_t a, int16_t e, int16_t b, int16_t d);
int16_t AcceptsVerbComplement(CEngine* engine, int16_t a, int16_t e, int16_t b, int16_t d);
// The same on the groups whose head words are a and b.
int16_t CheckGroupComplement(CEngine* engine, int16_t a, int16_t b);
// Sets the current level's complement element; *out gets it plus one.
void ScanPredicateComplement(CEngine* engine, int32_t ignored, int16_t* predicates, int16_t* out);

}  // namespace en_es
