// Hyphenated word pairs: a noun or adjective, a hyphen token and a second
// noun or adjective joined into one token during the special-construction
// pass of the lexical stage (set as its mergeHyphenatedPair hook).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Looks back from the current word n for the triple n - 2, n - 1, n; 1 when
// it was merged (the current word is then the merged token, the token that
// followed the triple right behind it), else 0.
int16_t MergeHyphenatedPair(CEngine* engine);
// Builds the merged token at the current word from the work records 1 and 2
// by the first of the six code-pair rules that matches; 0 when none does.
int16_t MergeHyphenatedWords(CEngine* engine);

}  // namespace en_es
