// The clause government that the part-of-speech scores ask for (they reach
// it through core/stage_hooks.h as FindClauseGovernment).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
struct PrepositionalFrame;

// The government record with which the word at pos, in class cls, governs
// the clause that the first subordinator of code 3 'e' after it opens
// (prepositions passed); level is that clause's level or -1. All zero when
// nothing matches.
void FindClauseGovernmentAfterWord(CEngine* engine, PrepositionalFrame* out, int16_t pos, char cls, int16_t level);

}  // namespace es_en
