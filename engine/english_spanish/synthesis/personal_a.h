// The personal "a" before an animate object, and the verb that refuses it.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The object is animate when its code is (IsAnimateCode) and is no 'x' or
// 'S' noun without 'a' at 1171; flags bit 1 makes it inanimate. With *result
// set and a letter other than 't': the answer is the animacy, nothing is
// written. Otherwise an inanimate object under a letter other than 'd' or
// 'f' answers the letter; a pronoun without 'i' or 'f' at 7, 'A' at 1141 or
// 'w' at 1361 answers 0; any other object makes the text (1025 bytes) "a",
// sets *result and answers 1.
int16_t ApplyPersonalA(CEngine* engine, char letter, char* text, const char* complementCode, int16_t* result,
                       int16_t flags);

// True when the verb of this code takes its object, element k, without the
// personal "a": tener (a have group, 'h' at 1209) before an indefinite
// object, one that opens with "a" or "an", a numeral, a quantifier, an
// adjective or a common noun of its own.
bool RefusesPersonalA(CEngine* engine, const char* verbCode, int16_t k);

}  // namespace en_es
