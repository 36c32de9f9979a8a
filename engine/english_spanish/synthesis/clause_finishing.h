// The last clause-level steps of the Spanish synthesis, run when the main
// pass closes a clause: noun groups, the element rules, the article a
// determiner hands on, negation ("no" with "más" or "tampoco"), "¿" and
// "¡" in front and the accents of question words, and the commas around
// parenthetical adverbs: FinishClause(engine, boundary word, last word).
//
// The element walks stop at the end of the clause's element list and never
// go past its 250th element.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The per-element rules of element k: emptied prepositions, leftover marked
// variants, "un poco", an adverb before an adjective and a preposition
// written into the pronoun whose translation holds its slot (byte 0x17).
void FinishClauseElement(CEngine* engine, int16_t k);
// The negation of verb element k ("no" in front of its first verb word, and
// "más" or "tampoco" by the head's mark) and the order of its words; 1 when
// "no" was put in.
int16_t NegateVerbElement(CEngine* engine, int16_t k);

// The clause post-rules over words first..last; the result is handed back.
int16_t FinishClause(CEngine* engine, int16_t first, int16_t last);

}  // namespace en_es
