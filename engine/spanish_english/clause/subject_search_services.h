// Services of the valency, transfer and synthesis folders that the subject
// search and the sub-clause bounds call, each declared with its owner's
// signature; each owner defines its own.
// Positions are 0-based sentence positions (current alternatives), -1 none.
#pragma once

#include <cstdint>

#include "engine/core/clause_area.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/agreement_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/subject_fit.h"

namespace es_en {

class CEngine;
class CWord;

// 0 when the word at p may be the subject of level k's predicate, 1 when not;
// start is the lower bound of the caller's scan. May overwrite
// selectedValencyA[k] and selectedValencyB[k].
int16_t CheckSubjectCandidate(CEngine* engine, int16_t p, int16_t start, int16_t k);
// 1 when the role-'S' group at pos may stay the subject of level k's predicate.
int16_t CanStandAsSubject(CEngine* engine, int16_t pos, int16_t k);
// 0 when level k's tail after its predicate holds an insertion, a relative
// word or a subordinator; 1 otherwise.
int16_t CheckClauseTail(CEngine* engine, int16_t k);
// The OR of the government-frame flags of level k's predicate that match the
// level's prepositional nouns (values 2 and 4 are read).
int16_t CollectWordFlagsAfterPredicate(CEngine* engine, int16_t k);
// Non-zero when the subject word can be the subject of the verb by person and
// number.
int16_t TestSubjectVerbAgreement(CEngine* engine, int16_t subjectPos, int16_t verbPos);

// The subject slot that level k's predicate's frames and tense give (word -1
// when none), written to *out and answered; it may store it in subjects[k].
GroupSlot* MatchPredicateSubject(CEngine* engine, GroupSlot* out, int16_t k, int16_t flags);
// The government entry of kind 'a', 'n' or 'v' of the word at pos within
// level k (argumentPos -1 when none); answers out.
ValencySlot* GetGovernmentInLevel(CEngine* engine, ValencySlot* out, int16_t pos, char kind, int16_t k);
// 1 when a verb reading of the word has a government of the kind with the
// flags (for the word at pos, -1 any).
int16_t HasVerbGovernment(CEngine* engine, CWord* word, char kind, int16_t flags, int16_t pos);
// Non-zero when the governor at pos governs the group at otherPos.
int16_t GetPrepGovernmentResult(CEngine* engine, int16_t pos, char cls, int16_t otherPos, int16_t level);

}  // namespace es_en
