// The leading text of a word's inflected translation and the one that the
// alternatives of a list share.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct AlternativesList;

// The leading text of word i's inflected translation (up to a blank for
// separator 32, up to the code 1 for separator 1) in out (kWordTranslationSize
// bytes); word i keeps its translation. The length of the text.
int16_t TakeInflectedPrefix(CEngine* engine, int16_t i, char* out, int16_t separator);
// Takes the leading text that the alternatives of the list share (up to a
// blank or to the separator code 1 or 2) off them into out (1025 bytes).
void SplitAlternativePrefix(AlternativesList* list, char* out, int16_t separator);

}  // namespace en_es
