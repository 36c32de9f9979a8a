// The passes and services of other rule folders (and of later synthesis
// passes) that the clause synthesis driver calls by name, with their owners'
// signatures; each owner defines its own.
#pragma once

#include <cstdint>

#include "engine/core/clause_area.h"
#include "engine/core/words.h"
// TestFreeNominal, IsPronounComplement, IsNominalAt and TestNominalSubjectFit.
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/subject_fit.h"

namespace es_en {

class CEngine;

// --- Clitics, slots and subjects (transfer rules) --------------------------------------
// The detectors, ScanWordsAfterPredicate and MatchPredicateSubject: transfer/predicate_arguments.h.
void BindAccusativeCliticFrames(CEngine* engine, int16_t k);
void ApplyOpenerGovernment(CEngine* engine, int16_t k);
void TranslateLetConstructions(CEngine* engine, int16_t k, char mode);
void FillObjectSlots(CEngine* engine, int16_t k, char mode);
void TranslateOfArguments(CEngine* engine, int16_t k);
void PromoteGroupToSubject(CEngine* engine, int16_t k, char mode);
void SettleSubjectCandidate(CEngine* engine, int16_t k, char mode);
void ArbitrateSubjectAndObject(CEngine* engine, int16_t k);
// The driver's passes SynthesizeCoordinatedVerb and BindFreeWordsToPredicate.
void TakeSubjectFromCoordinatedVerb(CEngine* engine, int16_t k);
void CollectPredicateComplements(CEngine* engine, int16_t k);
void MarkPersonalAArguments(CEngine* engine, int16_t k);
void TranslateExcept(CEngine* engine, int16_t k);
void DropDoubledClitics(CEngine* engine, int16_t k);
void ResolveCode16PVerb(CEngine* engine, int16_t k);

// --- Clause rules and valency -----------------------------------------------------------
void NormalizeClauseWords(CEngine* engine, int16_t k);
void ResolveClauseWordClasses(CEngine* engine, int16_t k, char mode);
void ApplyComplementShortCodes(CEngine* engine, int16_t k);
void DistinguishSubjectObjectPronouns(CEngine* engine, int16_t k);
// Does nothing; answers values.
int16_t* SynthesisHookNoOp(int16_t* values, int16_t k);
void TranslateInfinitiveClauseOpener(CEngine* engine, int16_t k);
void SplitPredicateWord(CEngine* engine, int16_t k);
// The per-clause transfer pass; attach is an attachment position or -1.
void TransferClause(CEngine* engine, int16_t k, char mode, int16_t attach);
// The valency entry by which the governor governs a word of kind 'a' or 'n'
// inside level k (argumentPos -1 when none); answers out.
ValencySlot* GetGovernmentInLevel(CEngine* engine, ValencySlot* out, int16_t pos, char kind, int16_t k);
// --- Clause analysis -------------------------------------------------------------------
// The position found (negative when none), also written to *result.
int16_t SearchSubjectCandidate(CEngine* engine, int16_t k, int16_t p, int16_t start, int16_t end,
                               int16_t* result);
// 1 when an adjective was joined into a noun position.
int16_t JoinAdjectivesToNouns(CEngine* engine, int16_t k);
void ResolvePosInClause(CEngine* engine, int16_t pos);

// --- Later synthesis passes ------------------------------------------------------------
void RebuildCliticSlots(CEngine* engine, int16_t k);
// 1 when one of its steps changed the level.
int16_t PlaceClauseArguments(CEngine* engine, int16_t k, char mode);
// 1 when a verb frame governs level k's predicate.
int16_t TestVerbFrameConstruction(CEngine* engine, int16_t k, char mode);
void RearrangeSubjectAndClitics(CEngine* engine, int16_t k, char mode);
void ApplySubjectCandidateRules(CEngine* engine, int16_t k, char mode);
void ChooseDummySubject(CEngine* engine, int16_t k, char mode);
void TranslateImpersonalSubject(CEngine* engine, int16_t k, char mode);
void SynthesizeQuestionForm(CEngine* engine, int16_t k);

// --- Services of the clause-frame passes (valency and transfer rules) ---------------------
// 1 when the noun at w is used adverbially in level k.
int16_t TestAdverbialWord(CEngine* engine, int16_t w, int16_t k);
// The first two object slots holding one word for both verbs of a group:
// the slots of one variant are cleared; answers 0.
int16_t ResolveSharedGroupObject(CEngine* engine, int16_t k, char mode);
// A '<' pattern's compared noun becomes the level's candidate.
void ResolveComparisonPattern(CEngine* engine, int16_t k);

}  // namespace es_en
