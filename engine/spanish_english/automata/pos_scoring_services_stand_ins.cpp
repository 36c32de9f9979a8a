// Stand-ins for the services of pos_scoring_services.h: stand-in, replaced
// when its owner lands. Each answers "nothing found" and changes nothing.
#include "engine/spanish_english/automata/pos_scoring_services.h"

#include <cstring>

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

ZELVO_STAND_IN void FindClauseGovernment(CEngine*, PrepositionalFrame* out, int16_t, char, int16_t) {
  if (out != nullptr) std::memset(out, 0, sizeof *out);
}
ZELVO_STAND_IN int16_t HasComplementAfter(CEngine*, int16_t, char) { return 0; }

}  // namespace es_en
