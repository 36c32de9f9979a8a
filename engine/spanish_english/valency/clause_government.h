// Clause government: the entry of a governor's clause-government list that
// a subordinate clause after it matches, the governor of a subordinator, and
// the opener frame of a clause level.
//
// Every search answers a ClauseGovernmentEntry (valency_records.h) by value
// into out; the empty record is all zero but clause start -1 (and, from
// FindPrepGovernment, governor = the governor position). Callers test the
// present field (GovernmentPresent). Positions follow GetWordAt; level c of
// the governed clause, -1 for none (in the sentence stage -1 counts as
// level 1). The only change to the sentence is the tie-break of
// FindPrepGovernment, which takes the column-10 value-2 rows out of the
// governed verb. A level whose governing level would be -1 has none: the
// tests of that level fail and nothing outside the clause store is read.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/valency_records.h"

namespace es_en {

class CEngine;

// The empty record of the searches.
inline ClauseGovernmentEntry EmptyClauseGovernment(int16_t governor) {
  ClauseGovernmentEntry r{};
  r.position = -1;
  r.predicatePosition = governor;
  return r;
}

// The government of the clause that subordinator s (-1: the first
// subordinator of code 3 'e' after d, over prepositions) opens by the word at
// d in class cls ('v', 'n' or 'a'); at most three candidates are weighed.
void FindPrepGovernment(CEngine* engine, ClauseGovernmentEntry* out, int16_t d, char cls, int16_t s, int16_t c);

}  // namespace es_en
