// Stand-ins for the services of clause_synthesis_services.h: each does
// nothing (or answers "none"), so a clause keeps what the lexical stage and
// the earlier passes gave it. Each is weak: its owner's definition replaces
// it without a link clash (stand-in, replaced when its owner lands).
#include "engine/spanish_english/synthesis/clause_synthesis_services.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

// Services of the clause-frame passes: "not adverbial", nothing resolved.
ZELVO_STAND_IN int16_t TestAdverbialWord(CEngine*, int16_t, int16_t) { return 0; }

}  // namespace es_en
