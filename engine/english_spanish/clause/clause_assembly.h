// The hand-over of a clause's recorded pieces to the Spanish transfer: each
// piece is put back into the level arrays, gets its implicit subject and its
// own predicates, and enters the transfer through the subordinate links (a
// piece with predicates) or the clause variant transfer (one without).
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/clause_state.h"

namespace en_es {

class CEngine;

// Hands the pieces from first (null: none) to the transfer, in list order;
// currentLevel is kept.
void AssembleClauseVariants(CEngine* engine, SpanNode* first, int16_t clauseLastWord, int16_t previousClauseEnd);
// Clears the pieces' begin, end and subject marks to '0' and empties the list.
void ResetClauseVariants(CEngine* engine, SpanList* list);

// Transfers the current level's piece without predicate.
void TranslateClauseVariant(CEngine* engine, int16_t clauseLastWord, int16_t previousClauseEnd);
// Settles the introducer of a piece with predicates and hands the piece to
// the subordinate links; after: the element after the piece.
void SetVariantHeadDefaults(CEngine* engine, int16_t after, int16_t clauseLastWord, int16_t previousClauseEnd);
// The gerund element that opens the current level, 0 when none.
int16_t FindOpeningGerundElement(CEngine* engine);

}  // namespace en_es
