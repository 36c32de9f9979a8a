// Stand-ins for the passes and services of clause_passes.h, each with the
// least behaviour the road of a sentence needs: most do nothing, so every
// word keeps what the lexical stage gave it. Each is replaced when its owner
// lands (the owner defines it and deletes it here).
//
// They are weak definitions: a test that records the drivers' calls defines
// its own versions, and a pass that lands in another folder before its entry
// here is deleted takes precedence instead of clashing.
#include "engine/core/engine.h"
#include "engine/core/words.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/clause/phrase_services.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

// Replaced when its owner lands: no governing verb is found.
ZELVO_STAND_IN int16_t FindNominalBefore(CEngine*, int16_t) { return -1; }

// Services of the phrase-structure rules (phrase_services.h).
// Kept for the tests of this folder, which do not link the synthesis.
ZELVO_STAND_IN CEngine* PhraseHookNoOp(CEngine* e) { return e; }

}  // namespace es_en
