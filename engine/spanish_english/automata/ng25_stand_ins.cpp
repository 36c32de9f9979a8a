// Stand-ins for the transfer services of noun_group_services.h, each the
// simplest neutral answer; weak, so the owner's definition replaces it.
#include "engine/spanish_english/automata/noun_group_services.h"

namespace es_en {

// stand-in, replaced when its owner lands: no clitic moves.
__attribute__((weak)) void MoveCliticBeforeGroup(CEngine*, int16_t&, int16_t) {}
// stand-in, replaced when its owner lands: no compound is made.
__attribute__((weak)) void JoinDeCompoundNoun(CEngine*, int16_t&, int16_t&) {}

}  // namespace es_en
