// The clause stage's steps of the group stage: the pending words of the
// finite-verb builder and the noun-group steps of the group finalisation
// (group_stage_steps.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// ---- Pending words of the finite-verb builder ----------------------------------------
// The word of pending entry k takes a non-verb reading.
void RejectPendingSegment(CEngine* engine, int16_t k);
// Word i, the subject of an embedded clause, gets 'C' at position 15.
void MarkEmbeddedSubject(CEngine* engine, int16_t i);
// ---- Noun-group steps of the clause stage that the group finalisation calls -------
// A head with 'P' at position 6 after a numeral run is translated "persona".
void ApplyPersonaRule(CEngine* engine, int16_t head, int16_t start);
// Joins "de" with the head's translations and the article or quantifier that
// opens its group.
void JoinDeTranslation(CEngine* engine, int16_t head, int16_t start);

}  // namespace en_es
