// The tail of the token look-up (internal): the accent mark of the new word
// and its reconciliation with the word in front of the cursor.
#pragma once

#include <cstdint>

#include "engine/spanish_english/lexical/token_lookup_steps.h"

namespace es_en {

class CEngine;

namespace lexical {

// The word of the call stands at wordCount (its reading-group copies behind
// it); afterwards one word stands at wordCount. Answers 1.
int16_t FinishTokenWord(CEngine* engine, CTokenLookupCall& call);

}  // namespace lexical

}  // namespace es_en
