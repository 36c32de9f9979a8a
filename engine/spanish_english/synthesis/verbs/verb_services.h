// Services that the verb-group rules call: the valency rules' headers, and
// services of the valency and transfer rules, the word primitives and the
// reflexive clitic, declared with their owners' signatures.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/valency/predicate_split.h"
#include "engine/spanish_english/valency/subject_agreement.h"

namespace es_en {

class CEngine;
class CWord;

// --- Subject, passive and negation rules of the verb group -----------------------------
void TranslateReflexiveClitic(CEngine* engine, int16_t level, char mode);
// The negation of the level's verb group (verb_group_negation.cpp);
// predicate is the level's predicate field.
void SynthesizeVerbGroupNegation(CEngine* engine, int16_t& predicate, int16_t level, char mode);

}  // namespace es_en
