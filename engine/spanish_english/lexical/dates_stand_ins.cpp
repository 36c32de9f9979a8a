// Stand-ins for the services of dates_stand_ins.h, each with the neutral
// answer; replaced when its owner lands.
#include "engine/spanish_english/lexical/dates_stand_ins.h"

#include "engine/core/features.h"
