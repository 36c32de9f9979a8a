// Operations of other stages that the token look-up, the analysis of missing
// words and the sentence slots call, declared here until their owners land:
// the comparison degree and government frames of the group automata, the
// clause-opener and noun-group tests of the clause analysis, the valency tests and the
// determiner and modal rules of transfer and output. Each is defined in
// lookup_stand_ins.cpp with the least behaviour the look-up needs and is
// replaced when its owner lands (the owner declares it in its own header and
// deletes both entries here).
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

// --- Transfer and output rules -------------------------------------------------------------
void TranslateWouldLike(CEngine* engine, int16_t pos);

}  // namespace es_en
