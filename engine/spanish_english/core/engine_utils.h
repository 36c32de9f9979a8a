// Text utilities that read the engine's words.
#pragma once

#include <cstdint>
#include "engine/spanish_english/core/framework.h"

namespace zelvo {
class CStr;
}  // namespace zelvo

namespace es_en {

class CEngine;

// The case class of a text: ' ' empty; 'C' at least two characters, all
// upper-case letters in the mode; 'L' the first one is; else ' '.
char GetCaseClass(const CStr& text, int mode);

// The number of words directly before 1-based position p whose text begins
// with one of ( ' { ` [ " < ; the count stops at the first word that does not.
// Reads the word list while one exists, else the output word records.
int16_t CountOpeningMarksBefore(CEngine* engine, int16_t p);

// True when i lies inside the word list and letter 350 of the first reading's
// grammar code of word i is not 'p'. False without a word list.
bool IsUsableNameWord(CEngine* engine, int16_t i);

// Gives the translations the case of the word's text: all capitals for a word
// in capitals ('C'), an initial capital for one with an initial capital ('L').
void ApplyWordCaseToTranslations(CEngine* engine, int16_t i);

}  // namespace es_en
