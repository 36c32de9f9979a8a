// A transfer rule that the noun-group completion of the group automata
// runs through its stage hook (core/stage_hooks.h). Positions are 1-based
// word-list positions; the positions the noun-group walk stores follow every
// move and deletion.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Moves the first clitic pronoun (pronoun code 3 'x') after `position` to
// `groupStart`; `position` keeps naming its word.
void MoveCliticBeforeGroup(CEngine* engine, int16_t& position, int16_t groupStart);

}  // namespace es_en
