// Operations of other stages that the token look-up, the analysis of missing
// words and the sentence slots call:
// the comparison degree and government frames of the group automata, the
// clause-opener and noun-group tests of the clause analysis and the valency
// tests, declared with their owners' signatures; each owner defines its own.
// The modal rule of the synthesis ("would like") is reached through
// core/stage_hooks.h.
#pragma once

#include <cstdint>

#include "engine/core/features.h"

namespace es_en {

class CEngine;
class CWord;

// --- Group automata: degrees and government ---------------------------------------
// Degree 1 comparative, 2 superlative, on the adjective readings at pos.
void SetComparisonDegree(CEngine* engine, int16_t pos, int16_t degree);
// The government frame of the word at pos (class cls) for the preposition at
// prepPos; an empty frame (subCode 0) when there is none.
void GetGovernmentAt(CEngine* engine, GovernmentFrame* out, int16_t pos, char cls, int16_t prepPos, int16_t unused);

// --- Clause analysis --------------------------------------------------------------------
int16_t IsClauseOpenerAt(CEngine* engine, int16_t pos);
int16_t CanHeadNounGroup(CEngine* engine, CWord* word);

// --- Valency -----------------------------------------------------------------------------
int16_t CanMatchValencyFrame(CEngine* engine, int16_t pos, char cls, int16_t argPos);
int16_t MatchValencySlots(CEngine* engine, ValencySlot* frame, int16_t j, int16_t p, char c, CWord* preposition,
                          CWord* argument, int16_t k);

}  // namespace es_en
