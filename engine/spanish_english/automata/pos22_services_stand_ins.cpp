// Stand-ins for the services of pos22_services.h: stand-in, replaced when its
// owner lands. Each answers "nothing found" and changes nothing.
#include "engine/spanish_english/automata/pos22_services.h"

#include <cstring>

#define ZELVO_STAND_IN __attribute__((weak))

ZELVO_STAND_IN int16_t FindModifiedNounRight(CEngine*, int16_t) { return -1; }
ZELVO_STAND_IN int16_t HasPartitiveQuantifierBefore(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN void FindPrepGovernment(CEngine*, PrepositionalFrame* out, int16_t, char, int16_t, int16_t) {
  if (out != nullptr) std::memset(out, 0, sizeof *out);
}
