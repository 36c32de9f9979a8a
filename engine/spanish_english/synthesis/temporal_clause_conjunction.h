// A clause opened by a preposition or conjunction that governs a verb:
// the verb form English needs, the tense of the neighbouring clause, and
// "after", "before", "until" or "in spite of the fact that" for the opener.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

void TranslateTemporalClauseConjunction(CEngine* engine, int16_t k);

}  // namespace es_en
