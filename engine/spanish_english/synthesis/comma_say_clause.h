// The clause-level rules that hang an embedded clause of level 1 on what
// precedes it: a reporting clause behind a comma, a comparative clause
// ("than", "as"), a clause governed through a preposition and a clause opened
// by "the fact that". Sentence stage, 0-based positions; a rule that does not
// apply changes nothing. Engine text is code page 850.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Joins level v (the caller passes 1), which starts at or behind position a,
// into one position of the sentence after stamping its clause digits and
// running its clause transfer; may set *state to 'A' (joined with a governing
// noun). A null state is read as 0 and never written.
void TranslateCommaSayClause(CEngine* engine, int16_t v, int16_t a, char* state);
// The comparative subordinator at n becomes "than" or "as" (grammar-code
// letter 20 'Q'); a 'd' preposition right before it is silenced.
void TranslateComparativeConjunction(CEngine* engine, int16_t n);

}  // namespace es_en
