// Stand-ins for the services of dates_stand_ins.h, each with the neutral
// answer; replaced when its owner lands.
#include "engine/spanish_english/lexical/dates_stand_ins.h"

#include "engine/core/features.h"

// Stand-in, replaced when its owner lands: no frame is found.
__attribute__((weak)) void GetGovernment(CEngine*, GovernmentFrame* out, CWord*, char, int16_t, int16_t) {
  if (out == nullptr) return;
  *out = GovernmentFrame{};
  out->word = -1;
  out->predicateVariant = -1;
}

// Stand-in, replaced when its owner lands: no pair.
__attribute__((weak)) int16_t IsCoordinatedPair(CEngine*, int16_t) { return 0; }
