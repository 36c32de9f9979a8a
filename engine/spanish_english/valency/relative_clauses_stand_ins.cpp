// Weak stand-ins for the synthesis services the relative-clause rules call;
// the owner's definition replaces each.
#include "engine/spanish_english/valency/relative_clauses.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

// Kept for the tests that do not link the synthesis: the subject stays.
ZELVO_STAND_IN void SilenceInfinitiveSubject(CEngine*, int16_t, int16_t, int16_t) {}

}  // namespace es_en
