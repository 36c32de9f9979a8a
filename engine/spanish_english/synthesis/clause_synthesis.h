// The clause synthesis driver: one ClauseFrame level is completed (clitic,
// subject and object slots, candidate), its clause rules run, and in the
// full modes its English is made (argument order, verb form, question and
// negation, clause transfer).
//
// Conventions:
// - level is a ClauseFrame level 0..4; another value changes nothing.
// - mode is one of the ClauseMode letters; it is handed on unchanged to every
//   pass that takes one.
// - The driver keeps no state outside the engine context, so it may be
//   re-entered (mode 'X') from the passes it runs.
// - Every pass is called through a ClausePassRunner: SynthesizeClause uses the
//   default one, which calls each pass by its name; tests hand in their own to
//   record the order of the calls and to script the answers.
// - Nothing throws; a pass that does not apply leaves the sentence alone.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_passes.h"  // SynthesizeClause
#include "engine/spanish_english/synthesis/argument_placement_rebinding.h"
#include "engine/spanish_english/synthesis/clitic_slot_rebuild.h"
#include "engine/spanish_english/synthesis/dummy_subjects.h"
#include "engine/spanish_english/synthesis/questions.h"
#include "engine/spanish_english/synthesis/subject_candidate_rules.h"
#include "engine/spanish_english/synthesis/subject_clitic_order.h"
#include "engine/spanish_english/synthesis/verb_frames_construction.h"
#include "engine/spanish_english/transfer/of_arguments.h"
#include "engine/spanish_english/transfer/subject_candidate_settle.h"
#include "engine/spanish_english/transfer/subject_object_arbitration.h"
#include "engine/spanish_english/valency/predicate_readings.h"
#include "engine/spanish_english/valency/predicate_split.h"
#include "engine/spanish_english/valency/subject_features.h"

namespace es_en {

class CEngine;

// The modes, as one type: the callers pass the letter.
namespace ClauseMode {
inline constexpr char kSynthesis = 0;       // everything (ProcessClause)
inline constexpr char kSubClauseTrial = 'T';  // frame, argument placement and clause rules only
inline constexpr char kStructure = 'X';     // frame only; returns after the subject rearrangement
inline constexpr char kEmbeddedS = 'S';     // embedded clause letters of the structure analysis:
inline constexpr char kAttached = 'A';      //   everything, 'A' and 'I' with their own branches
inline constexpr char kInfinitive = 'I';
inline constexpr char kEmbeddedC = 'C';
}  // namespace ClauseMode

// The passes the driver runs, in no particular order (the driver decides it).
#define ZELVO_CLAUSE_PASSES(X)                                                                     \
  X(DetectReflexiveClitic) X(DetectDirectObjectClitic) X(DetectIndirectObjectClitic)              \
  X(ResolvePosInClause) X(ScanWordsAfterPredicate) X(BindAccusativeCliticFrames)                  \
  X(ApplyOpenerGovernment) X(PreparePredicateForm) X(TranslateLetConstructions)                   \
  X(NormalizeClauseWords) X(MatchPredicateSubject) X(SearchSubjectCandidate) X(FillObjectSlots)  \
  X(FindClauseSubject) X(TranslateOfArguments) X(RebuildCliticSlots) X(JoinAdjectivesToNouns)     \
  X(PromoteGroupToSubject) X(SettleSubjectCandidate) X(ArbitrateSubjectAndObject) X(PlaceClauseArguments)      \
  X(TestVerbFrameConstruction) X(ResolveClauseWordClasses) X(SynthesizeCoordinatedVerb)           \
  X(RearrangeSubjectAndClitics) X(BindFreeWordsToPredicate) X(MarkPersonalAArguments)             \
  X(TranslateExcept) X(DropDoubledClitics) X(ApplyPredicateComplementRules)                    \
  X(OrderClauseArguments) X(ApplyComplementShortCodes) X(ApplySubjectCandidateRules)              \
  X(DistinguishSubjectObjectPronouns) X(SynthesisHookNoOp) X(ResolveCode16PVerb)          \
  X(TranslateInfinitiveClauseOpener) X(TranslateReflexiveClitic) X(SynthesizeVerbTense)           \
  X(SynthesizeImperative) X(SynthesizeVerbGroupNegation) X(ChooseDummySubject)                    \
  X(TranslateImpersonalSubject) X(UnifyOnColumnsAt) X(IdentityHook) X(SplitPredicateWord)         \
  X(SynthesisTailHook) X(SynthesizeQuestionForm) X(TransferClause) X(DetectFocusConstruction)      \
  X(MoveSubjectBeforeInfinitivePhrase)

#define ZELVO_CLAUSE_PASS_ENUM(name) name,
enum class ClausePass : int16_t { ZELVO_CLAUSE_PASSES(ZELVO_CLAUSE_PASS_ENUM) kCount };
#undef ZELVO_CLAUSE_PASS_ENUM

// The pass's name as the code calls it.
const char* ClausePassName(ClausePass pass) noexcept;

// Runs one pass for level k. arg is the alternative (clitic searches), the
// position (ResolvePosInClause) or -1; the answer is the pass's result, 0 for
// a pass without one.
using ClausePassRunner = int16_t (*)(CEngine* engine, ClausePass pass, int16_t k, int16_t arg, char mode);

// The runner SynthesizeClause uses: each pass by its name.
int16_t RunClausePass(CEngine* engine, ClausePass pass, int16_t k, int16_t arg, char mode) noexcept;

// SynthesizeClause with the passes run through `runner` (null: the default).
void SynthesizeClauseWith(CEngine* engine, int16_t k, char mode, ClausePassRunner runner) noexcept;

// The predicate-complement rules of the clause: "belong", then a copula
// before a numeral.
void ApplyPredicateComplementRules(CEngine* engine, int16_t k) noexcept;
// ser + de + a noun of possession becomes "belong" with a complement slot
// ('d', 233); with a numeral after "de" the slot gets subCode '0'.
void TranslateBelongConstruction(CEngine* engine, int16_t k) noexcept;
// Changes nothing; answers its first argument.
CEngine* SynthesisTailHook(CEngine* engine, int16_t k) noexcept;

// Predicate preparation and English argument order (clause_argument_order.cpp).
// Narrows the predicate's verb readings to those whose government the clause
// fills; never removes the last verb reading of a filter.
void PreparePredicateForm(CEngine* engine, int16_t k) noexcept;
// Spanish order of subject, verb and objects to English order; every move
// goes through MovePosition.
void OrderClauseArguments(CEngine* engine, int16_t k) noexcept;
// A sentence-initial subject before an infinitive phrase moves next to its verb.
void MoveSubjectBeforeInfinitivePhrase(CEngine* engine, int16_t k) noexcept;

// Analyses level k and, in mode 0, writes its English.
void SynthesizeClause(CEngine* engine, int16_t k, char mode);

}  // namespace es_en
