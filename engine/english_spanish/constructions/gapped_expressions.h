// Dictionary expressions whose words stand apart: the words found in the gap
// are tested against the expression's gap type, and an accepted expression
// is rebuilt into a head token, the gap words and a token for the part of
// the translation after the gap.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {

class CEngine;

// Words of a nominal group starting at token a (mode 2, 4, or a group ending
// at b; b = -1: the shortest of 1 to 5 words); 0 when none.
int16_t GroupLengthAt(CEngine* engine, int16_t a, int16_t b, int16_t mode);
// 1 when the code is a verb form the gap rules treat as one.
int16_t IsVerbFormCode(CEngine* engine, const char* code);
int16_t IsDymh45DLetter(CEngine* engine, char letter);

// Checks the words of a gapped dictionary expression (the engine's look-up
// record) against the word list from the current word on and rebuilds the
// list for it; 1 when accepted. parts: the expression's phrase word slots.
int16_t MatchGappedExpression(CEngine* engine, PhraseWordSlot* parts, int16_t count, int16_t unused);

}  // namespace en_es
