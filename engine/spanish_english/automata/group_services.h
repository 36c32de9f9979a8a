// Noun-group searches of the group automata that the adjective-group rules
// use and that land with the noun-group automaton; group_stand_ins.cpp holds
// weak stand-ins until then. Positions are 1-based word-list positions.
#pragma once

#include <cstdint>

class CEngine;

// The first position of the noun's group (left over its pre-modifiers).
int16_t FindNounGroupStart(CEngine* engine, int16_t noun);
// The last position of the noun's group (right over agreeing post-modifiers).
int16_t FindNounGroupEnd(CEngine* engine, int16_t noun);
// The head noun of the group at `position` (after a preposition de), its last
// position in `last`; -1 (last unchanged) when the position is not valid, 0
// when no head agrees.
int16_t FindNounGroupHeadEx(CEngine* engine, int16_t position, int16_t end, int16_t& last);
int16_t FindNounGroupHead(CEngine* engine, int16_t position);
