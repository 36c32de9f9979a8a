// Weak stand-ins for the synthesis services the relative-clause rules call;
// the owner's definition replaces each.
#include "engine/spanish_english/valency/relative_clauses.h"

#define ZELVO_STAND_IN __attribute__((weak))

// Replaced when its owner lands: the subject stays.
ZELVO_STAND_IN void DropInfinitiveRelativeSubject(CEngine*, int16_t, int16_t, int16_t) {}
