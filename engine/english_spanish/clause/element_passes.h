// The passes over the clause element list after the element-building loop
// (RunClauseElementPasses, declared in clause_stages.h): "far from being",
// predicative complements of linking verbs, adjectives used as nouns,
// animacy, "about" before a number and a few single-element marks.
//
// A linking verb ('r' at 14) and the adjective that complements it become
// one element headed by the adjective, whose code is the verb's with the
// adjective's letters; 1329 links the members: 'b' on the verb, 'c' on an
// earlier complement of a chain, 'e' on the latest one.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The complement pass over the elements first..last.
void MarkPredicativeComplements(CEngine* engine, int16_t first, int16_t last);
// Joins the elements e..k into one element headed by the adjective of k, with
// a code built from the linking verb of element g; h: the element of a number
// noun inside the stretch, or 0. Answers 1.
int16_t BuildPredicativeComplement(CEngine* engine, int16_t g, int16_t e, int16_t k, int16_t h);

}  // namespace en_es
