// Governed clauses in English: "the fact that" + clause, or the clause's verb
// turned into an infinitive with "to" or a gerund, behind an inserted
// preposition and with a possessive subject where the opener record asks for
// them. Sentence stage, 0-based positions; nothing is reported.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Applies level a's opener record (a >= 1; level a - 1 governs it).
void TranslateFactThat(CEngine* engine, int16_t a);
// Level k's predicate becomes an infinitive or a gerund when the verb inside
// the clause group joined at position a has that dictionary form.
void MakePredicateNonFinite(CEngine* engine, int16_t k, int16_t a);

}  // namespace es_en
