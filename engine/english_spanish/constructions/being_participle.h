// "being" with a participle: the -ing form of "be", the adverbs after it and
// the participle become one passive -ing token.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// At the cursor (the -ing word). When it joins, the cursor ends one before
// the joined token. Answers 1 then, else 0.
int16_t ApplyBeingParticipleRule(CEngine* engine);

}  // namespace en_es
