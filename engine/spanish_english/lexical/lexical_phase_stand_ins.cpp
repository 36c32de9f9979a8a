// Stand-ins for the steps of the lexical phase whose rules have not landed:
// each leaves the words as they are. Each definition is replaced when its
// owner lands.
#include <cstdint>

#include "engine/spanish_english/lexical/lexical_phase.h"

namespace es_en {

int16_t NumberRulesHook(CEngine*) { return 0; }

}  // namespace es_en
