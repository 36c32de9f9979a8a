// Weak defaults of the services synthesis_stand_ins.h lists.
#include "engine/english_spanish/synthesis/synthesis_stand_ins.h"

namespace en_es {

// ---- Owner: verb-element transfer and subordinate links ------------------------------------

__attribute__((weak)) int16_t FindStrandedPreposition(CEngine*, int16_t, int16_t) { return 0; }

__attribute__((weak)) int16_t IsWhNounConnector(CEngine*, int16_t) { return 0; }

}  // namespace en_es
