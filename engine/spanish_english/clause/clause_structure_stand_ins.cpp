// Weak stand-ins for the valency and synthesis services the clause
// structure pass calls whose owners have not landed; each answers what
// leaves the sentence as it is. The owner's definition replaces it.
#include "engine/core/engine.h"
#include "engine/core/word_primitives.h"
#include "engine/core/words.h"
#include "engine/spanish_english/clause/clause_structure.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

// Replaced when its owner lands.
ZELVO_STAND_IN void TranslateEvenAndInfinitiveLead(CEngine*, int16_t) {}

}  // namespace es_en
