// The rules of later stages that the core and the earlier stages reach
// through core/later_rules.h, which the tests stand in for
// (core_stand_ins.cpp: weak defaults the real rules replace where a test links
// their stage). A test may include any stage: these are the rules' own
// headers.
#pragma once

#include "engine/english_spanish/constructions/time_expressions.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/next_word_choices.h"
#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/property_exchange.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/time_adjectives.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/synthesis/clause_finishing.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/main_pass_words.h"
#include "engine/english_spanish/synthesis/modifier_roles.h"
#include "engine/english_spanish/synthesis/to_particle.h"
#include "engine/english_spanish/synthesis/transfer_state.h"
#include "engine/english_spanish/synthesis/translation_trims.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"
