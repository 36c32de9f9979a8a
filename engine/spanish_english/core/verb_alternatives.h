// Verb alternative and clause lead tests: does a verb alternative at one
// position agree with another position in person or in verb form, does a
// clause level begin in a way that ties it to the sub-clause before it
// (level 0) or the word before it (level 1), and does the level's predicate
// belong to one of the two verb classes of verb code position 30. Sentence
// stage; all read only and answer 1 or 0 (levels outside 0..4 answer 0).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// 1 at the first alternative at a that is a verb and agrees in person,
// number, gender and a shared verb form (PersonsCompatible) with the first
// alternative at b.
int16_t FindPersonCompatibleVerbAlternative(CEngine* engine, int16_t a, int16_t b);
// The same walk, asking only for a shared verb-form bit.
int16_t FindFormCompatibleVerbAlternative(CEngine* engine, int16_t a, int16_t b);
// Lead s (invalid: level k's clause start). Only levels 0 and 1 can answer 1;
// mode 'M' adds the predicative-complement tie of level 1.
int16_t CheckClauseLeadAt(CEngine* engine, int16_t k, char mode, int16_t s);
// 0 when the clause starts with an adverb followed by another word; else
// CheckClauseLeadAt at the clause start.
int16_t CheckClauseLead(CEngine* engine, int16_t k, char mode);
// Predicate classes by verb position 30: with a subject 1, 3, 7; without
// one 1, 8; with a reflexive clitic 1, 5 (the second: 2, 4, 8 / 2, 7 / 2, 6).
int16_t HasPredicateFeatureSet(CEngine* engine, int16_t k);
int16_t HasPredicateFeatureSet2(CEngine* engine, int16_t k);

}  // namespace es_en
