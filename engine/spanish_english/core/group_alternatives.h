// Scans inside a joined sentence position (a position whose alternatives are
// the words of a whole noun group, in sentence order) and the government of
// a sub-clause by a verb or adjective before it. All read only; sentence
// stage only. Positions are 0-based sentence positions, alternatives 0-based
// indexes into the position's slot; the position must be valid and the
// alternative given must exist (callers test both), every index reached
// while scanning is tested against the alternative count.
//
// "W agrees with H" is WordsAgreeAnyClass(W, H, mode 0); "agrees loosely":
// H can be plural, W can be singular and the genders agree (mode 1).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_area.h"
#include "engine/spanish_english/core/frame_records.h"

namespace es_en {

class CEngine;

// The first alternative of the group whose head is alternative head (0 ..
// head); a preposition right before the group belongs to it, unless it is
// alternative 0.
int16_t ScanModifiersLeft(CEngine* engine, int16_t pos, int16_t head);
// The last alternative of the group whose head is alternative head (never
// below head): it stops before the next noun's own modifiers, passes a
// bracketed piece as a whole and ends at an unmatched ')'.
int16_t TestGroupAlternatives(CEngine* engine, int16_t pos, int16_t head);
// The nearest alternative before alt that is a noun agreeing with the
// participle alt; -1 none.
int16_t FindAgreeingNounAlternative(CEngine* engine, int16_t pos, int16_t alt);
// 1 with j moved to the first alternative of position pos, from j on, that
// belongs to no piece folded in deeper than the current nesting depth (the
// digits at code positions 407 and 411 open and close a piece); 0 when none
// is left or j is not an alternative of pos.
int16_t FilterByNestingLevel(CEngine* engine, int16_t pos, int16_t& j);

}  // namespace es_en
