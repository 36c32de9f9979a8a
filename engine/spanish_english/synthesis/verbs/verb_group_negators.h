// The negative words of a clause level before the verb's own negation
// (internal to the verb-group negation): negative nominals, a negated
// infinitive behind the predicate, the negator scans, "may" for permission,
// "not"/"no" on a subject and the adverb of code 3 '7' ("also", "not also",
// or moved in front of the clause).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

namespace verbs {

// Where the negation goes on after the negative words are settled.
enum class NegatorNext { kEnd, kParticle, kAuxiliary };

// predicate is the level's predicate field, read afresh after each edit.
NegatorNext SettleNegativeWords(CEngine* engine, int16_t& predicate, int16_t level, char mode);

// Verb codes 24 and 26 := 'n' on every alternative of the position.
void MarkNegated(CEngine* engine, int16_t pos);

}  // namespace verbs

}  // namespace es_en
