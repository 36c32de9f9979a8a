// The default pass runner of the clause synthesis driver: each ClausePass is
// called by its name with the arguments its owner takes.
#include <array>
#include <exception>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/argument_placement_rebinding.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"
#include "engine/spanish_english/synthesis/clitic_slot_rebuild.h"
#include "engine/spanish_english/synthesis/dummy_subjects.h"
#include "engine/spanish_english/synthesis/questions.h"
#include "engine/spanish_english/synthesis/subject_candidate_rules.h"
#include "engine/spanish_english/synthesis/subject_clitic_order.h"
#include "engine/spanish_english/synthesis/verb_frames_construction.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/transfer/except_rule.h"
#include "engine/spanish_english/transfer/let_constructions.h"
#include "engine/spanish_english/transfer/of_arguments.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/predicate_complements.h"
#include "engine/spanish_english/transfer/preverbal_span.h"
#include "engine/spanish_english/transfer/subject_candidate_settle.h"
#include "engine/spanish_english/transfer/subject_object_arbitration.h"
#include "engine/spanish_english/valency/clause_transfer.h"
#include "engine/spanish_english/valency/object_slots.h"
#include "engine/spanish_english/valency/predicate_readings.h"
#include "engine/spanish_english/valency/predicate_split.h"
#include "engine/spanish_english/valency/subject_features.h"

namespace es_en {

namespace {

using PassFn = int16_t (*)(CEngine* e, int16_t k, int16_t arg, char mode);
// kCount follows the last listed pass in the enum, so its value is the number of passes and grows
// with the list.
constexpr int kPassCount = static_cast<int>(ClausePass::kCount);

// A scoped enum does not convert to an index by itself. The cast checks no range, so callers that
// take a pass from outside test the result first.
constexpr int Index(ClausePass p) { return static_cast<int>(p); }

// The first reading of the level's predicate (null when there is none).
CWord* FirstPredicateReading(CEngine* e, int16_t k) { return GetWordAtAlt(e, e->predicate[k], 0); }

// Builds the call table at compile time. Slots start as null and each is filled by its pass's
// index, so the order of the entries here is free. The lambdas capture nothing, which lets them
// convert to plain function pointers.
constexpr std::array<PassFn, kPassCount> BuildPasses() {
  std::array<PassFn, kPassCount> t{};
  using P = ClausePass;
  // For the three clitic searches arg is the alternative within the predicate's slot, which the
  // driver counts up from 0.
  t[Index(P::DetectReflexiveClitic)] = [](CEngine* e, int16_t k, int16_t v, char) -> int16_t {
    DetectReflexiveClitic(e, k, v);
    return 0;
  };
  t[Index(P::DetectDirectObjectClitic)] = [](CEngine* e, int16_t k, int16_t v, char) -> int16_t {
    DetectDirectObjectClitic(e, k, v);
    return 0;
  };
  t[Index(P::DetectIndirectObjectClitic)] = [](CEngine* e, int16_t k, int16_t v, char) -> int16_t {
    DetectIndirectObjectClitic(e, k, v);
    return 0;
  };
  // Here arg is a sentence position, such as an opener found behind the comma, and the level is
  // not used.
  t[Index(P::ResolvePosInClause)] = [](CEngine* e, int16_t, int16_t pos, char) -> int16_t {
    ResolvePosInClause(e, pos);
    return 0;
  };
// For passes that need only the level. The entry answers 0 whatever the function returns, so a
// pass whose answer the driver tests needs an entry written out by hand.
#define ZELVO_LEVEL_PASS(name)                                           \
  t[Index(P::name)] = [](CEngine* e, int16_t k, int16_t, char) -> int16_t { \
    name(e, k);                                                          \
    return 0;                                                            \
  };
// Same, with the mode letter handed on. It is the letter of this call, not always that of the run:
// PreparePredicate sends 'X' to TranslateLetConstructions through PassInMode.
#define ZELVO_MODE_PASS(name)                                                 \
  t[Index(P::name)] = [](CEngine* e, int16_t k, int16_t, char mode) -> int16_t { \
    name(e, k, mode);                                                         \
    return 0;                                                                 \
  };
  ZELVO_LEVEL_PASS(ScanWordsAfterPredicate)
  ZELVO_LEVEL_PASS(BindAccusativeCliticFrames)
  ZELVO_LEVEL_PASS(ApplyOpenerGovernment)
  ZELVO_LEVEL_PASS(PreparePredicateForm)
  ZELVO_MODE_PASS(TranslateLetConstructions)
  ZELVO_LEVEL_PASS(NormalizeClauseWords)
  t[Index(P::MatchPredicateSubject)] = [](CEngine* e, int16_t k, int16_t, char) -> int16_t {
    // The call needs somewhere to write a government, but nothing reads it afterwards; only what
    // the pass does to the engine counts.
    PackedGovernment out{};
    MatchPredicateSubject(e, &out, k, 0);
    return 0;
  };
  t[Index(P::SearchSubjectCandidate)] = [](CEngine* e, int16_t k, int16_t, char) -> int16_t {
    // Only the return value gets out. PronounCandidateAsSubject makes it the new candidate if it
    // is a valid position. With the predicate at 3 and the clause end at 7, the search is given 3,
    // 3 and 7.
    int16_t found = -1;
    return SearchSubjectCandidate(e, k, e->predicate[k], e->predicate[k], e->clauseEnd[k], &found);
  };
  ZELVO_MODE_PASS(FillObjectSlots)
  ZELVO_LEVEL_PASS(FindClauseSubject)
  ZELVO_LEVEL_PASS(TranslateOfArguments)
  ZELVO_LEVEL_PASS(RebuildCliticSlots)
  t[Index(P::JoinAdjectivesToNouns)] = [](CEngine* e, int16_t k, int16_t, char) -> int16_t {
    // A nonzero answer makes ArgumentLoop look up both governments again, because a join shortens
    // the sentence.
    return JoinAdjectivesToNouns(e, k);
  };
  ZELVO_MODE_PASS(PromoteGroupToSubject)
  ZELVO_MODE_PASS(SettleSubjectCandidate)
  ZELVO_LEVEL_PASS(ArbitrateSubjectAndObject)
  t[Index(P::PlaceClauseArguments)] = [](CEngine* e, int16_t k, int16_t, char mode) -> int16_t {
    // The answer steers ArgumentLoop: 0 ends it, anything else allows another round, up to four in
    // all.
    return PlaceClauseArguments(e, k, mode);
  };
  t[Index(P::TestVerbFrameConstruction)] = [](CEngine* e, int16_t k, int16_t, char mode) -> int16_t {
    // A nonzero answer means a verb frame claims the candidate, and LateCandidateToSubject then
    // leaves it where it is.
    return TestVerbFrameConstruction(e, k, mode);
  };
  ZELVO_MODE_PASS(ResolveClauseWordClasses)
  t[Index(P::SynthesizeCoordinatedVerb)] = [](CEngine* e, int16_t k, int16_t, char) -> int16_t {
    // The pass and the function it calls have different names here, so a search for one does not
    // find the other.
    TakeSubjectFromCoordinatedVerb(e, k);
    return 0;
  };
  ZELVO_MODE_PASS(RearrangeSubjectAndClitics)
  t[Index(P::BindFreeWordsToPredicate)] = [](CEngine* e, int16_t k, int16_t, char) -> int16_t {
    // Another pass that calls a function of a different name. RunClause runs it in mode 'X', just
    // before MarkPersonalAArguments.
    CollectPredicateComplements(e, k);
    return 0;
  };
  ZELVO_LEVEL_PASS(MarkPersonalAArguments)
  ZELVO_LEVEL_PASS(TranslateExcept)
  ZELVO_LEVEL_PASS(DropDoubledClitics)
  ZELVO_LEVEL_PASS(ApplyPredicateComplementRules)
  ZELVO_LEVEL_PASS(OrderClauseArguments)
  ZELVO_LEVEL_PASS(ApplyComplementShortCodes)
  ZELVO_MODE_PASS(ApplySubjectCandidateRules)
  ZELVO_LEVEL_PASS(DistinguishSubjectObjectPronouns)
  t[Index(P::SynthesisHookNoOp)] = [](CEngine* e, int16_t k, int16_t, char) -> int16_t {
    // Takes the per-level predicate positions instead of the engine, so the level macro does not
    // fit.
    SynthesisHookNoOp(e->predicate, k);
    return 0;
  };
  ZELVO_LEVEL_PASS(ResolveCode16PVerb)
  ZELVO_LEVEL_PASS(TranslateInfinitiveClauseOpener)
  ZELVO_MODE_PASS(TranslateReflexiveClitic)
  ZELVO_MODE_PASS(SynthesizeVerbTense)
  ZELVO_MODE_PASS(SynthesizeImperative)
  t[Index(P::SynthesizeVerbGroupNegation)] = [](CEngine* e, int16_t k, int16_t, char mode) -> int16_t {
    // The predicate's position comes before the level. Both are int16_t, so swapping them would
    // still compile.
    SynthesizeVerbGroupNegation(e, e->predicate[k], k, mode);
    return 0;
  };
  ZELVO_MODE_PASS(ChooseDummySubject)
  ZELVO_MODE_PASS(TranslateImpersonalSubject)
  // The candidate (a clause opener) takes the predicate's person and number.
  t[Index(P::UnifyOnColumnsAt)] = [](CEngine* e, int16_t k, int16_t, char) -> int16_t {
    // Candidate and predicate are read when the pass runs, so changes made by earlier passes are
    // seen.
    UnifyOnColumnsAt(e, e->candidateGroup[k].word, FirstPredicateReading(e, k), 3, 7, -1);
    return 0;
  };
  ZELVO_LEVEL_PASS(IdentityHook)
  ZELVO_LEVEL_PASS(SplitPredicateWord)
  ZELVO_LEVEL_PASS(SynthesisTailHook)
  ZELVO_LEVEL_PASS(SynthesizeQuestionForm)
  t[Index(P::TransferClause)] = [](CEngine* e, int16_t k, int16_t attach, char mode) -> int16_t {
    // arg carries the attach value, which goes last, after the mode. A clause without a predicate
    // is transferred with -1.
    TransferClause(e, k, mode, attach);
    return 0;
  };
  t[Index(P::DetectFocusConstruction)] = [](CEngine* e, int16_t k, int16_t, char) -> int16_t {
    return DetectFocusConstruction(e, k);
  };
  ZELVO_LEVEL_PASS(MoveSubjectBeforeInfinitivePhrase)
#undef ZELVO_LEVEL_PASS
#undef ZELVO_MODE_PASS
  return t;
}

// Being constexpr, the table is ready before any code runs and can be checked by the assertion
// below.
constexpr std::array<PassFn, kPassCount> kPasses = BuildPasses();

// A pass added to the list without an entry in BuildPasses leaves a null slot, which this turns
// into a build error instead of a call through null.
constexpr bool EveryPassIsSet() {
  for (PassFn f : kPasses)
    if (f == nullptr) return false;
  return true;
}
static_assert(EveryPassIsSet(), "every clause pass needs its call");

#define ZELVO_CLAUSE_PASS_NAME(name) #name,
// Made from the same list as the enum, so a name and its pass share one index.
constexpr const char* kPassNames[] = {ZELVO_CLAUSE_PASSES(ZELVO_CLAUSE_PASS_NAME)};
#undef ZELVO_CLAUSE_PASS_NAME
static_assert(sizeof(kPassNames) / sizeof(kPassNames[0]) == kPassCount);

}  // namespace

// A value outside the list, kCount included, gives an empty string and never null, so the result
// can be printed directly.
const char* ClausePassName(ClausePass pass) noexcept {
  const int i = Index(pass);
  return i >= 0 && i < kPassCount ? kPassNames[i] : "";
}

// A null engine or a pass out of range answers 0, the same as a pass without a result. Exceptions
// stop here too, as the function is noexcept; what a pass wrote before throwing stays in the
// engine, and the driver goes on with its next step.
int16_t RunClausePass(CEngine* e, ClausePass pass, int16_t k, int16_t arg, char mode) noexcept {
  const int i = Index(pass);
  if (e == nullptr || i < 0 || i >= kPassCount) return 0;
  try {
    return kPasses[i](e, k, arg, mode);
  } catch (...) {
    return 0;  // a pass that fails changes nothing the driver tests
  }
}

}  // namespace es_en
