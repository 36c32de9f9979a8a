// Stand-ins for the services of clause_homonyms_services.h that no folder
// defines yet: stand-in, replaced when its owner lands (the owner deletes the
// definition here). Each finds nothing and changes nothing.
#include "engine/spanish_english/automata/clause_homonyms_services.h"

#define ZELVO_STAND_IN __attribute__((weak))

ZELVO_STAND_IN void FindLevelGovernment(CEngine*, PrepositionalFrame* out, int16_t, int16_t) {
  if (out == nullptr) return;
  out->position = -1;
  out->predicatePosition = -1;
}

