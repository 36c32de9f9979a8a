// The rules of the clause stage and the transfer that the verb-chain and
// main-verb builders reach through core/later_rules.h, which the tests over
// the group stage stand in for (groups_stand_ins.cpp: weak defaults the real
// rules replace). A test may include any stage: these are the rules' own
// headers.
#pragma once

#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/synthesis/gerund_nouns.h"
#include "engine/english_spanish/synthesis/government_pair_sets.h"
#include "engine/english_spanish/synthesis/group_word_steps.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_record_steps.h"
#include "engine/english_spanish/synthesis/word_variants.h"
