// Stand-ins for the services of pos_services.h: stand-in, replaced when its
// owner lands. Each answers "nothing found" and changes nothing.
#include "engine/spanish_english/automata/pos_services.h"

#define ZELVO_STAND_IN __attribute__((weak))

ZELVO_STAND_IN int16_t FindGoverningWordPos(CEngine*, int16_t, char) { return -1; }

ZELVO_STAND_IN void TranslateLocalAdjective(CEngine*, int16_t&) {}
ZELVO_STAND_IN void TranslateSuchAsLike(CEngine*, int16_t&) {}
ZELVO_STAND_IN void TranslateYourApproximately(CEngine*, int16_t) {}
ZELVO_STAND_IN void TranslateAnotherThose(CEngine*, int16_t) {}
ZELVO_STAND_IN void TranslateThatDeterminer(CEngine*, int16_t) {}
ZELVO_STAND_IN int16_t TranslateOne(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN void JoinCoordinatedAdverbs(CEngine*, int16_t&) {}
ZELVO_STAND_IN void TranslateAs(CEngine*, int16_t) {}
ZELVO_STAND_IN void TranslateAfter(CEngine*, int16_t&) {}
ZELVO_STAND_IN void TranslateNullWord(CEngine*, int16_t&) {}
ZELVO_STAND_IN void TranslateNumeralQuantities(CEngine*, int16_t) {}
