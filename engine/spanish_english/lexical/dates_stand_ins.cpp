// Stand-ins for the services of dates_stand_ins.h, each with the neutral
// answer; replaced when its owner lands.
#include "engine/spanish_english/lexical/dates_stand_ins.h"

#include "engine/core/features.h"

// Stand-in, replaced when its owner lands: no pair.
__attribute__((weak)) int16_t IsCoordinatedPair(CEngine*, int16_t) { return 0; }
