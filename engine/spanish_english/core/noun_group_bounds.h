// Searches for the bounds of a Spanish noun group around a word: where the
// group starts and ends, which noun heads it, which words modify a noun, and
// the quantifier of a partitive construction. They change nothing.
//
// Positions follow GetWordAt: 1-based word-list positions in the lexical
// phase, 0-based sentence slots (current alternative) afterwards. Since 0 is
// a valid sentence position, every search answers -1 for "none".
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/group_services.h"  // Start, End, Head(Ex)
#include "engine/spanish_english/core/pos_scoring_services.h"  // FindPartitiveQuantifier
#include "engine/spanish_english/core/pos_services.h"  // IsPre/PostModifierOf
#include "engine/spanish_english/core/rule_services.h"                  // FindGroupNoun

namespace es_en {

class CEngine;

// The noun whose group ends just before `end`, its first position in `start`;
// -1 and start -1 when none.
int16_t FindNounGroupBefore(CEngine* engine, int16_t end, int16_t& start);
// 1 when the word at pos (after an article of code 'a' before it) is the
// quantifier of a partitive construction: quantifier, de, noun group.
int16_t IsPartitiveQuantifierAt(CEngine* engine, int16_t pos);

}  // namespace es_en
