// The English form of a pronoun in a subject slot: reflexives for a clitic
// taken as the subject, "which", "those that", "who", "that" or "what" for a
// relative.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

void TranslateSubjectSlotPronoun(CEngine* engine, int16_t i, int16_t k);

}  // namespace es_en
