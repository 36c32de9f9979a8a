// The rules of later stages that the special constructions reach through
// core/later_rules.h and that the tests over the constructions stand in for
// (constructions_stand_ins.cpp, weak defaults the real rules replace). A test
// may include any stage: these are the rules' own headers.
#pragma once

#include "engine/english_spanish/clause/preposition_choice.h"
#include "engine/english_spanish/core/preposition_choice_row.h"
#include "engine/english_spanish/synthesis/government_pair_sets.h"
