// The reading order of a third-person possessive determiner ("su", "sus"):
// its possessor is taken to be the clause's subject.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// On level k, every possessive determiner outside the subject whose readings
// give "his", "her", "its" or "their" gets the reading that fits the subject
// first: "their" for a third-person plural verb; for a singular one, "his" or
// "her" when the subject candidate (else the subject) is a person or animal
// of one gender only, "its" when it is a thing; "your" for a polite "usted"
// or "ustedes" subject. Any other subject leaves the
// order as it is. No result; nothing changes when the level has no predicate.
void OrderPossessiveDeterminers(CEngine* engine, int16_t k);

}  // namespace es_en
