// Stand-ins for the services of phrase_services.h whose owners have not
// landed; weak, so the owner's definition replaces them without a clash.
#include "engine/spanish_english/clause/phrase_services.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

// Stand-in kept for the clause tests that fake TranslateBorn: the module links
// the real one. The word and its preposition stay.
ZELVO_STAND_IN void TranslateDirectionPreposition(CEngine*, int16_t, int16_t, int16_t) {}

}  // namespace es_en
