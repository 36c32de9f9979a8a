// Stand-in for a service of verb_services.h whose owner is not written yet.
// It is weak: the owner's definition replaces it when it lands.
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

// No personal object is found.
__attribute__((weak)) void FindPersonalAObject(CEngine*, int16_t) {}

}  // namespace es_en
