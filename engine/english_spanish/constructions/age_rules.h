// Two rules of the per-token pass that rebuild short phrases into single
// tokens: ages ("at age 25" as "a los 25 a\xA4os", "she is 25" with "tener"
// and a token for the years) and time expressions folded into one time
// adverb.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The age rules at the cursor; may remove tokens and move the cursor back.
void ApplyAgeNumberRules(CEngine* engine);
// A time expression ending at the cursor as one time-adverb token; 1 when
// rebuilt.
int16_t ApplyTimeExpressionRule(CEngine* engine);

}  // namespace en_es
