// Services of the valency and transfer folders that the clause-level rules
// call, declared with their owners' signatures; each owner defines its own.
// Positions are 0-based sentence positions, -1 none.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// 1 when some verb alternative at a shares a verb form with the first
// alternative at b (or both are participles, or both gerunds); else 0.
int16_t ShareVerbForm(CEngine* engine, int16_t a, int16_t b);
// Refills level k's subject, object and clitic slots and its levelFlags.
void FillClauseLevelSlots(CEngine* engine, int16_t k);
// The nominal right before level k's predicate: 0, predicate - 1, predicate - 2 or -1.
int16_t FindNominalBeforePredicate(CEngine* engine, int16_t k);
// Places the adverbs and modal words inside the English verb group of level k.
void PlaceAdverbsAndModals(CEngine* engine, int16_t k);
// Renders the focus or cleft construction of level k at p (alternative a or
// -1, second position q or -1) in English; trackedPosition := p.
int16_t TranslateFocusPhrases(CEngine* engine, int16_t k, int16_t p, int16_t a, int16_t q);

}  // namespace es_en
