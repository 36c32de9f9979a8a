// Services that the verb-group rules call: the valency rules' headers, and
// services of the valency and transfer rules, the word primitives and the
// reflexive clitic, declared with their owners' signatures.
#pragma once

#include <cstdint>

#include "engine/core/grammar_codes.h"
#include "engine/core/verb_codes.h"
#include "engine/spanish_english/core/agreement_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/valency/predicate_split.h"

namespace es_en {

class CEngine;
class CWord;

// --- Valency rules ---------------------------------------------------------------------
// SplitVerbByDictForm: valency/predicate_split.h.
// The clause is quoted by a verb of saying; the level's predicate is a verb
// of saying introduced by a quotation.
int16_t IsQuotedByReportingVerb(CEngine* engine, int16_t level);
int16_t IsReportingClause(CEngine* engine, int16_t level);
// 1 when the word is a negative word (nada, nunca, tampoco, ...): read from
// its pronoun, pronominal-adjective, adverb and preposition codes. The
// by-position form reads the adjective codes from alternative 0 of the slot.
int16_t IsNegativeWordAt(CEngine* engine, int16_t pos);
int16_t WordIsNegative(CEngine* engine, CWord* word);
// 0 when level k's tail after its predicate holds an insertion, a relative
// word or a subordinator; 1 otherwise.
int16_t CheckClauseTail(CEngine* engine, int16_t k);

// --- Transfer rules --------------------------------------------------------------------
// The accusative object of kind 'A' behind a preposition of code 3 'a'.
void FindPersonalAObject(CEngine* engine, int16_t level);
// Where the subject pronoun of the level goes (at most its predicate): the
// start of the pre-verbal span.
int16_t TranslateEven(CEngine* engine, int16_t level);

// --- Subject, passive and negation rules of the verb group -----------------------------
void TranslateReflexiveClitic(CEngine* engine, int16_t level, char mode);
// The negation of the level's verb group (verb_group_negation.cpp);
// predicate is the level's predicate field.
void SynthesizeVerbGroupNegation(CEngine* engine, int16_t& predicate, int16_t level, char mode);

}  // namespace es_en
