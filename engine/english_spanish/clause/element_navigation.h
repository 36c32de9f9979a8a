// The walk from a clause element to the next element that matters, passing
// over determiners, auxiliaries, prepositional attributes, quotes, brackets
// and comma-enclosed determiners as the caller's flags choose.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Flags of SkipToCoreElement. A negative value (bit 31) walks backward.
inline constexpr int32_t kSkipQuote = 0x1;          // an element with '"' at 1
inline constexpr int32_t kSkipPrepositionNoun = 0x2;  // 'p' and its noun, and the patterns extending it
inline constexpr int32_t kSkipMarkedDeterminer = 0x4;
inline constexpr int32_t kSkipBrackets = 0x8;       // a bracketed stretch
inline constexpr int32_t kSkipCommaDeterminer = 0x10;   // ',' 'd' ',' (commas marked)
inline constexpr int32_t kSkipCommaDeterminers = 0x20;  // ',' 'd'... ',' (commas marked)
inline constexpr int32_t kPronounIsNoNoun = 0x40;   // modifier of 0x2
inline constexpr int32_t kSkipConjunction = 0x80;
inline constexpr int32_t kSkipComma = 0x100;
inline constexpr int32_t kKeepDeterminerT = 0x400;  // a 'd' with 't' at 5 is not passed over
inline constexpr int32_t kSkipBackward = static_cast<int32_t>(0x80000000u);
// Set in *out when a preposition-and-noun pair was passed over.
inline constexpr int32_t kPassedPrepositionPair = 0x2;

// The first element from `from` towards `limit` that is not passed over, or
// 0 when the walk passes the limit. 'f' and 'd' elements are always passed
// over ('d' not under kKeepDeterminerT with 't' at 5). The commas of an
// enclosing pair get 'l' and 'r' at 1128. out (may be null) is reset to 0.
int16_t SkipToCoreElement(CEngine* engine, int16_t from, int16_t limit, int32_t flags, int32_t* out);

}  // namespace en_es
