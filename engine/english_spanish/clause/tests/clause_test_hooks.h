// The synthesis rules that the clause stage calls through
// core/synthesis_hooks.h, for the tests over the clause stage: their
// stand-ins are weak defaults (clause_stand_ins.cpp; MakeGerundNoun,
// SetCuandoConnector and SetVariantAgreement come from the earlier stages'
// stand-ins), which a test may replace by a rule of its own of the same name,
// and the synthesis stage's rules where a test links them.
// clause_test_hooks.cpp hands them to every hook still unset. A test may
// include any stage: these are the rules' own headers.
#pragma once

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/synthesis/alternative_prefixes.h"
#include "engine/english_spanish/synthesis/clause_rule_services.h"
#include "engine/english_spanish/synthesis/clause_transfer.h"
#include "engine/english_spanish/synthesis/clitic_pronouns.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/gerund_nouns.h"
#include "engine/english_spanish/synthesis/infinitive_clause_transfer.h"
#include "engine/english_spanish/synthesis/level_predicate_services.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/post_pass.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/variant_preparation.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_record_steps.h"
#include "engine/english_spanish/synthesis/word_variants.h"
