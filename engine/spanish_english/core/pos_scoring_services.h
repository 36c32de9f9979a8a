// Services that the verb, noun, subordinator, conjunction, numeral and
// preposition scores call: the clause government after a word (the core
// hands the search to its valency owner through core/stage_hooks.h) and the
// partitive quantifier of a noun group.
//
// Positions are 1-based word-list positions during the word-list stage; a
// search answers -1 (or an invalid position) when it finds nothing.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/frame_records.h"

namespace es_en {

class CEngine;
class CWord;

// --- Government and valency ----------------------------------------------------------

// The government record for the clause a subordinator of code position 3 'e'
// opens after the word; all zero when nothing matches.
void FindClauseGovernment(CEngine* engine, PrepositionalFrame* out, int16_t pos, char cls, int16_t level);

// --- Group searches ---------------------------------------------------------------------

int16_t FindPartitiveQuantifier(CEngine* engine, int16_t pos, int16_t mode);

}  // namespace es_en
