// Choices among a word's variants by the word that follows it
// (next_word_choices.cpp), which later stages call.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// ---- Framework choices that later stages call (next_word_choices.cpp) ---------
// Keeps or drops word i's complement variants by the word that follows.
void ChooseComplementByNextWord(CEngine* engine, int16_t i);
// Keeps word i's noun translations, puts the text before every variant and
// writes "d0000000" over positions 1 to 8.
void MakeAdverbWithText(CEngine* engine, int16_t i, int16_t unused, const char* text);

}  // namespace en_es
