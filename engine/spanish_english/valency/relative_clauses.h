// Relative clauses: the antecedent of a clause level that opens with a
// relative pronoun (position and, inside a folded position, the alternative
// the pronoun agrees with), and the English form of that pronoun. Positions
// are 0-based sentence positions, -1 none; k is a clause level.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/clause_structure.h"

namespace es_en {

class CEngine;

// Callers set *head, *alt, *limit and *qPos to -1. mode 0, 'T' (trial run
// of the clause synthesis when the level has no subject yet), 'X' or 'A'.
// 1 when an antecedent was found (*head valid), else 0.
int16_t FindRelativeAntecedent(CEngine* engine, int16_t k, int16_t* head, int16_t* alt, int16_t* limit,
                               int16_t* qPos, char mode);
// The noun or pronoun right before level k's clause start, or -1.
int16_t FindNominalBeforeClauseStart(CEngine* engine, int16_t k);
// Finds the antecedent of level k, marks it (430 'X') and translates the
// clause's relative pronoun; *out may receive a new clause start.
void TranslateClauseRelativePronoun(CEngine* engine, int16_t k, int16_t* out);
// The English form of the pronoun at a with antecedent h: "who" (forms 1 to
// 3), "which", "that", "as", "than". A pronoun marked 20 'X' is left alone.
void ApplyRelativePronounTranslation(CEngine* engine, int16_t k, int16_t a, int16_t h, int16_t afterPreposition,
                                     int16_t afterComma, int16_t* out);

// Whether level k opens with a relative word whose antecedent is found.
int16_t TestRelativeAntecedent(CEngine* engine, int16_t k, char mode);
// Marks the antecedent of level k's relative clause; may move *start.
void MarkRelativeAntecedent(CEngine* engine, int16_t k, int16_t* start);

}  // namespace es_en
