// Stand-ins for the services of clause_level_stand_ins.h that no folder
// defines yet: stand-in, replaced when its owner lands (the owner deletes the
// definition here). Each finds nothing and changes nothing.
#include "engine/spanish_english/clause/clause_level_stand_ins.h"

#include "engine/core/engine.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

ZELVO_STAND_IN int16_t ShareVerbForm(CEngine*, int16_t, int16_t) { return 0; }

}  // namespace es_en
