// Clause preparation: the groups of one clause become its element list, and
// its verb groups its predicate list. Most groups become one element; the
// cases below join a preposition and its object or infinitive, paired
// connectors, two determiner groups and a pronoun with the word after it,
// re-scan stretches as noun groups and turn time phrases into adverbials.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Classifies the comma word w: it becomes a coordinating 'c' comma between
// adjectives (strict 1: only before another adjective).
void MarkCoordinatingComma(CEngine* engine, int16_t w, int16_t strict);
// Turns a temporal noun element (with the word after it) into one adverbial
// 'd' element; 1 when elements were merged.
int16_t MakeTemporalAdverbialElement(CEngine* engine);

// ---- Clause road -------------------------------------------------------------------
// Turns the groups of the clause into its element and predicate lists.
void PrepareClause(CEngine* engine, int16_t last, int16_t previousClauseEnd);

}  // namespace en_es
