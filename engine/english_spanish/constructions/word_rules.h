// The word rules of the per-token pass: the word marks that the group
// analysis and the synthesis read (code position 1327), the host's pronoun
// options, "those who" / "those which", "lots" before a preposition, and the
// noun joins of noun_joins.h.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The word rules at the cursor.
void ApplyWordRules(CEngine* engine);
// The word mark of a headword (0 when it has none).
char WordMarkOf(const char* headword);

}  // namespace en_es
