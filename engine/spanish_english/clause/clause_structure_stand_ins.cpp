// Weak stand-ins for the valency and synthesis services the clause
// structure pass calls whose owners have not landed; each answers what
// leaves the sentence as it is. The owner's definition replaces it.
#include "engine/core/engine.h"
#include "engine/core/word_primitives.h"
#include "engine/core/words.h"
#include "engine/spanish_english/clause/clause_structure.h"

#define ZELVO_STAND_IN __attribute__((weak))

// Replaced when its owner lands: no verb form is restricted.
ZELVO_STAND_IN int16_t RestrictRelativeClauseForms(CEngine*, int16_t, char) { return 0; }
// Replaced when its owner lands: no sub-clause counts as fronted.
ZELVO_STAND_IN int16_t TestFrontedSubordinate(CEngine*, int16_t) { return 0; }
// Replaced when its owner lands.
ZELVO_STAND_IN void AdjustFrontedSubordinateTense(CEngine*, int16_t) {}
// Replaced when its owner lands: no temporal phrase is made.
ZELVO_STAND_IN int16_t TranslateTemporalConjunctions(CEngine*, int16_t) { return 0; }
// Replaced when its owner lands: no second member is found.
ZELVO_STAND_IN int16_t FindCoordinatedContinuation(CEngine*, int16_t) { return -1; }
// Replaced when its owner lands.
ZELVO_STAND_IN void MatchFoldedClauseVerb(CEngine*, int16_t, int16_t) {}
// Replaced when its owner lands: the state stays.
ZELVO_STAND_IN void TranslateCommaSayClause(CEngine*, int16_t, int16_t, char*) {}
// Replaced when its owner lands.
ZELVO_STAND_IN void TranslateFactThat(CEngine*, int16_t) {}
// Replaced when its owner lands.
ZELVO_STAND_IN void TranslateEvenAndInfinitiveLead(CEngine*, int16_t) {}
