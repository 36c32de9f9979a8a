// The small operations the lexical phase runs around each word of the window:
// blanks, the word scan with its kind letter, the preparation of the current
// entry record, the store of a span recognised as a whole with a possessive
// "'s" behind it, the lone ampersand and the split of a word at a period.
//
// The scan works on the engine's window (0-based positions, blanks behind the
// window length); a word holds at most 126 characters. Kinds: ' ' nothing,
// 'W' letters, 'H' starts with a digit, 'N' mixed, 'Z' punctuation or quotes,
// 'G' a control or symbol character, '0' cut at the length limit.
// The operations themselves are declared with the lexical phase.
#pragma once

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {

class CEngine;

inline constexpr int kScanWordMax = 126;

// True when the window at the scan position holds "'s" (or "'S") and a
// blank: the record's code position 5 becomes 's' and the scan position moves
// past the "'s".
bool AbsorbPossessiveS(CEngine* engine, DictEntryRecord* record);

}  // namespace en_es
