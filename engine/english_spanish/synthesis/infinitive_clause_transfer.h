// The transfer of a clause led by an infinitive.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The transfer of a clause led by an infinitive element *first (code: a copy
// of its word's code); may move *first on.
void TransferInfinitiveClause(CEngine* engine, char* code, int16_t* first, int16_t last, int16_t clauseLastWord);

}  // namespace en_es
