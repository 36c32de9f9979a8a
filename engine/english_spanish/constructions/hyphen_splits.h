// A hyphenated word that the dictionary does not hold whole (code "00",
// class 'W'): cut into its looked-up parts, a following noun moved in front
// of them, and the parts put in quotation marks.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// At the cursor; 1 when the word was split (the cursor then stands before
// the tokens made), 0 when it was left as it was.
int16_t SplitHyphenatedWord(CEngine* engine);

}  // namespace en_es
