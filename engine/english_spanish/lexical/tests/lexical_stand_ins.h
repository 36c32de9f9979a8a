// The rules of later stages that the lexical stage reaches through
// core/later_rules.h and that the tests over the lexical stage stand in for
// (lexical_stand_ins.cpp: weak defaults, which the real rule replaces where a
// test links its stage). A test may include any stage: these are the rules'
// own headers.
#pragma once

#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/clause/preposition_government.h"
#include "engine/english_spanish/constructions/abbreviations.h"
#include "engine/english_spanish/constructions/clock_times.h"
#include "engine/english_spanish/constructions/comparison_rules.h"
#include "engine/english_spanish/constructions/derived_forms.h"
#include "engine/english_spanish/constructions/gapped_expressions.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/constructions/ordinal_numbers.h"
#include "engine/english_spanish/constructions/prefixed_words.h"
#include "engine/english_spanish/constructions/token_rules.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/groups/group_extent.h"
#include "engine/english_spanish/groups/group_grammar.h"
#include "engine/english_spanish/lexical/numbers_in_context.h"
#include "engine/english_spanish/synthesis/decade_tokens.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
