// Stand-ins for the services of other owners that group_alternatives.h
// declares: stand-in, replaced when its owner lands (weak, so the owner's
// definition wins; the owner deletes it here).
#include "engine/core/word_access.h"
#include "engine/spanish_english/clause/group_alternatives.h"
