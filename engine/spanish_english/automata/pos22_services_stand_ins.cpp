// Stand-ins for the services of pos22_services.h: stand-in, replaced when its
// owner lands. Each answers "nothing found" and changes nothing.
#include "engine/spanish_english/automata/pos22_services.h"

#include <cstring>

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

ZELVO_STAND_IN int16_t HasPartitiveQuantifierBefore(CEngine*, int16_t) { return 0; }

}  // namespace es_en
