// The noun an adjective, participle or determiner belongs to: to its right
// (the noun it modifies) or to its left (the noun it agrees with through
// noun complements, or the noun over coordinated adjectives and quoted
// stretches). They change nothing.
//
// Positions follow GetWordAt: 1-based word-list positions in the lexical
// phase, 0-based sentence slots (current alternative) afterwards. The position
// passed in must be valid; every other one is tested before it is read.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// What FindModifiedNounRight answers for a word that has no adjective reading
// with code position 6 in "afe" (kept apart from "none" and from position 0).
inline constexpr int16_t kNotPreModifyingAdjective = -2;

// The noun to the right of the adjective at pos that it modifies (adjectives,
// coordinations and quotes between are passed; the last position is never
// examined); -1 none, kNotPreModifyingAdjective when the word cannot modify
// a noun to its right.
int16_t FindModifiedNounRight(CEngine* engine, int16_t pos);
// The noun to the left that the word at pos (of class cls) agrees with,
// walking through chains of noun complements with de; -1 none.
int16_t FindAgreeingNounLeft(CEngine* engine, int16_t pos, char cls);
// The noun to the left that the adjective at pos belongs to, walking over
// coordinated adjectives, adverbs and quoted or bracketed stretches; -1 none.
int16_t FindNounOfAdjectiveLeft(CEngine* engine, int16_t pos);

}  // namespace es_en
