// Where a nested clause level begins: the rules over the words around the
// level's predicate that open level k at a relative word (or the preposition
// before it), a subordinator, a bracket, dash or colon quote, the word that
// introduces an infinitive or gerund, the word after a comma that ends a
// subject group, or an English "that" inserted after a verb of saying.
//
// Conventions: sentence stage, 0-based positions, k a level 0..4 (another k
// opens nothing). No error is reported; 0 means no rule found a start.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// 1 when level k was opened at a new start (OpenClauseFrame(k, start) has
// run), 0 otherwise. flag 0 lets the words after the predicate be tried.
// Edits made on the way (a particle folded into a verb, the frames of levels
// k and k - 1 refilled on trial, an inserted "that") stay whatever the answer.
int16_t ApplyClauseLevelRules(CEngine* engine, int16_t k, int16_t flag);

}  // namespace es_en
