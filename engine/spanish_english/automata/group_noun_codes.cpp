// The condition and action codes of the noun-group table. The rows come with
// the noun-group rules; until then no code but 0 holds and no action acts.
#include "engine/spanish_english/automata/group_noun_walk.h"

namespace {

int NeverHolds(CEngine*, int16_t, int16_t, uint8_t) { return 0; }
void DoesNothing(CEngine*, int16_t, int16_t&) {}

}  // namespace

const NounGroupConditionRow kNounGroupConditions[] = {
    {1, 255, NeverHolds},
};
const int kNounGroupConditionCount = sizeof(kNounGroupConditions) / sizeof(kNounGroupConditions[0]);

const NounGroupActionRow kNounGroupActions[] = {
    {0, DoesNothing},
};
const int kNounGroupActionCount = sizeof(kNounGroupActions) / sizeof(kNounGroupActions[0]);
