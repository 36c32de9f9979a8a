// The condition codes of the noun-group table by code range, dispatched by
// group_noun_walk.cpp (code 0 always holds there). The action rows stand
// beside the actions, in noun_group_actions.cpp.
#include "engine/spanish_english/automata/group_noun_walk.h"
#include "engine/spanish_english/automata/noun_group_internal.h"

namespace es_en {

const NounGroupConditionRow kNounGroupConditions[] = {
    {1, 1, noun_group::TestByArgument},        {2, 50, noun_group::TestFirstLetter},
    {51, 60, noun_group::TestAdverbLetter},    {61, 70, noun_group::TestParticipleLetter},
    {71, 255, noun_group::TestDeterminerLetter},
};
const int kNounGroupConditionCount = sizeof(kNounGroupConditions) / sizeof(kNounGroupConditions[0]);

}  // namespace es_en
