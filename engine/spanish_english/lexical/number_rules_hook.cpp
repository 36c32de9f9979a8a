// NumberRulesHook: the lexical phase's hook before the numeral steps. It is
// empty: it changes nothing and never skips them.
#include <cstdint>

#include "engine/spanish_english/lexical/lexical_phase.h"

namespace es_en {

int16_t NumberRulesHook(CEngine*) { return 0; }

}  // namespace es_en
