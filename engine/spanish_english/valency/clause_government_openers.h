// The rules of clause_government_openers.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/valency/clause_government.h"

namespace es_en {

// The government of subordinator p by the word before it (over one
// preposition, adverbs and folded clauses).
void FindPrepGovernor(CEngine* engine, ClauseGovernmentEntry* out, int16_t p, int16_t c);
// The present field of FindPrepGovernor(p, -1).
int16_t HasPrepGovernor(CEngine* engine, int16_t p);
// Word-list stage only: the first adjective verb frame at d that governs the
// clause subordinator s (-1: searched) opens; empty in the sentence stage.
void FindAdjectiveClauseGovernment(CEngine* engine, ClauseGovernmentEntry* out, int16_t d, char cls, int16_t s);
// Fills level k's openerFrame from the governor of the subordinator at b or
// from the government by level k - 1's predicate. 1 when the level is
// governed, else 0.
int16_t SetOpenerFrame(CEngine* engine, int16_t k, int16_t b);

}  // namespace es_en
