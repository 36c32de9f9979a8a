// The prepositional complements of a clause level's predicate: for each noun
// group that a preposition introduces, whether the predicate (or the
// predicative complement's adjective or participle, or the noun's own
// frame) governs that preposition; a governed one is stored in the level's
// four complement slots with its government data, for the choice of the
// English preposition and word order.
//
// k is a clause level 0..4 (any other level does nothing); positions are
// sentence positions. A level has four complement slots: once they are
// full nothing more is recorded.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_area.h"

namespace es_en {

class CEngine;

// Fills the complement slots of level k from slot 0 and gives each filled
// slot the government mark of its preposition class.
void CollectPredicateComplements(CEngine* engine, int16_t k);
// The work for the candidate x: may fill slot n and advance n, narrow the
// readings of x, or change the subCode of the last filled slot.
void AttachComplement(CEngine* engine, int16_t k, int16_t x, int16_t& n);

// The government-mark byte of a slot (the byte after the government value).
inline char& ComplementGovernmentMark(GroupSlot& s) { return reinterpret_cast<char*>(&s.reserved)[0]; }

}  // namespace es_en
