// Agreement of a relative clause with its antecedent: the relative pronoun
// (or pronominal adjective) at the clause start takes gender, number and
// animacy from the antecedent. k is a clause level (at least 1).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// 1 when level k stands as a relative clause of the antecedent found by
// FindRelativeAntecedent, else 0. Mode 'X' only analyses, 'T' is passed to the
// antecedent search, 'A' also lets a clause opener inside a folded antecedent
// give its features.
int16_t AgreeRelativeClauseWithAntecedent(CEngine* engine, int16_t k, char mode);

}  // namespace es_en
