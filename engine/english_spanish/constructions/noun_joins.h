// Small noun rules of the word rules: a noun, "of" and a noun folded into the
// first noun; a time-point noun before a month or time noun folded into it
// with "de"; and the recoding of a noun block marked 'P'.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Noun, "of", noun (the second with letters 'g' at positions 7 and 9) at the
// cursor: one noun token with the marker, "de" and the second noun's text.
void JoinNounOfNoun(CEngine* engine);
// The noun at *cursor (a month or time noun) folded into the token before it
// as "de", its article and its text; *cursor moves back by one.
void JoinNounOfTimeNoun(CEngine* engine, int16_t* cursor);
// A noun block marked 'P' at the cursor takes the block class letter 'N'.
void RecodeMarkedNounBlock(CEngine* engine);

}  // namespace en_es
