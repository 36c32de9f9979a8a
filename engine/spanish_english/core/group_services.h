// Noun-group searches that the group automata, the part-of-speech rules and
// the lexical rules use; defined in noun_group_bounds.cpp. Positions follow GetWordAt (1-based
// word list, 0-based sentence slots); -1 means none.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The first position of the noun's group (left over its pre-modifiers).
int16_t FindNounGroupStart(CEngine* engine, int16_t noun);
// The last position of the noun's group (right over agreeing post-modifiers).
int16_t FindNounGroupEnd(CEngine* engine, int16_t noun);
// The head of the group that starts at `position` (after a leading de): the
// given head, or -1 for "search it". `end` in: the position just after the
// group, -1 when not given; out: the group's last position. -1 and end -1
// when no head is found.
int16_t FindNounGroupHeadEx(CEngine* engine, int16_t position, int16_t head, int16_t& end);
int16_t FindNounGroupHead(CEngine* engine, int16_t position);

}  // namespace es_en
