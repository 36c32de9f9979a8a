// Stand-ins of lookup_stand_ins.h; replaced when their owner lands.
#include "engine/core/lookup_stand_ins.h"

int16_t InsertPhraseAsWord(CEngine*, PhraseWord*, int16_t, int16_t, int16_t) { return 0; }
