// Stand-ins for the services of pos_services.h: stand-in, replaced when its
// owner lands. Each answers "nothing found" and changes nothing.
#include "engine/spanish_english/automata/pos_services.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

}  // namespace es_en
