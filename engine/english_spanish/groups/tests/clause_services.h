// The rules of the clause stage and the transfer that the group stage reaches
// through core/later_rules.h: clause preparation, the clause rule set, the
// rule steps run by the main pass, and the clause workspace operations the
// group builders use. The tests over the group stage stand in for them
// (groups_stand_ins.cpp: weak defaults the real rules replace). A test may
// include any stage: these are the rules' own headers.
#pragma once

#include "engine/english_spanish/clause/clause_preparation.h"
#include "engine/english_spanish/clause/clause_rules.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/clause/group_stage_steps.h"
#include "engine/english_spanish/clause/preposition_choice.h"
#include "engine/english_spanish/clause/verb_groups.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/core/invariable_translations.h"
#include "engine/english_spanish/synthesis/gerund_connectors.h"
#include "engine/english_spanish/synthesis/gerund_nouns.h"
#include "engine/english_spanish/synthesis/government_pair_sets.h"
#include "engine/english_spanish/synthesis/group_word_steps.h"
#include "engine/english_spanish/synthesis/main_pass_words.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"
