// Rules of later stages that earlier stages run. A stage must not include a
// later one, so it calls these rules through the hooks below; the driver sets
// them once at Initialize (InstallStageHooks, synthesis/stage_hooks_install.h).
// A null hook does nothing (a search answers -1 or an empty record), which is
// what a stage's own tests see unless they set a hook themselves.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"

namespace es_en {

// Lets earlier stages call rules that live in later ones without including them: one program-wide
// table holds function pointers, and thin inline wrappers test an entry and call it. A caller goes
// through a wrapper, the wrapper reads g_stageHooks, and control passes to whatever rule was
// stored there. Rules that return nothing share RunStageHook, while rules with a result spell out
// their own fallback, because 0, -1, an empty record and the engine itself are all in use. The
// table belongs to no single engine, so it has to be filled before the first translation and left
// alone while one runs.
class CEngine;
class CToken;
class CWord;
struct AlternativesList;
struct ComplementSlot;
struct GovernmentRecord;
// Declarations are enough for these types because their pointers are just passed along.
// ValencySlot, GovernmentFrame and PackedGovernment differ: wrappers below assign fresh values to
// them, so their full definitions must come in through features.h. A fallback that resets one of
// the types declared here would need its definition too.
struct PrepositionalFrame;

// Each entry starts as null, so a partly filled table is valid and the missing rules are skipped
// by the wrappers. From shareVerbForm on, each entry has a Run wrapper below; of the entries
// before it, synthesizeClause alone has one. A caller of the others must test for null itself or,
// for a void rule, go through RunStageHook, since calling a null function pointer is undefined. To
// add a rule, add the pointer here, a wrapper with a fitting fallback, and the assignment in the
// installer.
struct SeStageHooks {
  // Valency: the verb left of a clause start that the clause depends on.
  int16_t (*findGoverningVerbBefore)(CEngine* engine, int16_t end) = nullptr;
  // Valency: the government of the clause a subordinator opens after pos.
  void (*findClauseGovernment)(CEngine* engine, PrepositionalFrame* out, int16_t pos, char cls,
                               int16_t level) = nullptr;
  // Transfer: the noun-group completion's clitic move.
  void (*moveCliticBeforeGroup)(CEngine* engine, int16_t& position, int16_t groupStart) = nullptr;
  // English synthesis.
  void (*translateWouldLike)(CEngine* engine, int16_t pos) = nullptr;
  // Takes the word itself and not a position, so the caller must already hold the CWord it wants
  // handled.
  void (*chooseEnglishPreposition)(CEngine* engine, CWord* word, char code) = nullptr;
  // The three numbers after the engine share one type, so the compiler accepts them in any order.
  // Keep to position, value, code when calling or installing this rule.
  void (*translateDirectionPreposition)(CEngine* engine, int16_t pos, int16_t value, int16_t code) = nullptr;
  void (*translateBorn)(CEngine* engine, int16_t pos, int16_t k) = nullptr;
  void (*translateNegatedCoordination)(CEngine* engine, int16_t k, int16_t position) = nullptr;
  void (*translateNotAtPredicate)(CEngine* engine, int16_t k) = nullptr;
  void (*silenceInfinitiveSubject)(CEngine* engine, int16_t k, int16_t a, int16_t h) = nullptr;
  void (*translateEvenAndInfinitiveLead)(CEngine* engine, int16_t k) = nullptr;
  // Returns an engine pointer, which RunStageHook cannot deliver because it accepts void rules. A
  // direct caller needs its own null test and its own answer for the unset case, as
  // RunClauseHookNoOp does by handing back the engine it was given.
  CEngine* (*phraseHook)(CEngine* engine) = nullptr;
  // Rules the clause-stage settling of a pronoun-or-subordinator word
  // (automata/clause_homonyms_*.cpp) runs: the clause bounds, subject and
  // nominal searches and the clause synthesis.
  int16_t (*delimitSubClause)(CEngine* engine, int16_t k, int16_t mode) = nullptr;
  // Yields no return value, unlike the two searches around it, so whatever it finds has to reach
  // the caller through the engine.
  void (*findClauseSubject)(CEngine* engine, int16_t k) = nullptr;
  int16_t (*findNominalBefore)(CEngine* engine, int16_t p) = nullptr;
  // Unlike its neighbours in this group it has a wrapper, RunSynthesizeClause, which stands
  // further down with the synthesis rules of the clause stage.
  void (*synthesizeClause)(CEngine* engine, int16_t k, char mode) = nullptr;
  // Verb-group rules the clock-time rules of the lexical stage run.
  void (*translateObligationModal)(CEngine* engine, int16_t* position) = nullptr;
  // Takes the position by value, whereas translateObligationModal above takes a pointer to it and
  // can therefore hand a changed position back to the caller.
  void (*setConditionalForm)(CEngine* engine, int16_t position) = nullptr;
  // Synthesis rules the transfer and the valency predicate split run.
  void (*orderClauseArguments)(CEngine* engine, int16_t k) = nullptr;
  void (*translateTemporalClauseConjunction)(CEngine* engine, int16_t k) = nullptr;
  // Rules the clause-level passes run: the shared verb form and the nominal
  // before a predicate (valency), the level's argument slots (transfer), the
  // adverb placement and the focus phrases (synthesis).
  int16_t (*shareVerbForm)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  void (*fillClauseLevelSlots)(CEngine* engine, int16_t k) = nullptr;
  // Answers a position, so its wrapper falls back to -1 and not to 0. Do not confuse it with
  // findNominalBefore, which has the same signature and could be assigned here without a compile
  // error.
  int16_t (*findNominalBeforePredicate)(CEngine* engine, int16_t k) = nullptr;
  void (*placeAdverbsAndModals)(CEngine* engine, int16_t k) = nullptr;
  // The result is read as a position-like answer: the wrapper returns -1 when the rule is unset,
  // so callers must test for a negative value and not for zero.
  int16_t (*translateFocusPhrases)(CEngine* engine, int16_t k, int16_t p, int16_t a, int16_t q) = nullptr;
  // Valency tests the agreement tests, the verb-group automata, the clause
  // analysis and the lexical rules run.
  int16_t (*canBeSubjectOfVerbAt)(CEngine* engine, int16_t position, CWord* verb) = nullptr;
  int16_t (*isCoordinatedPair)(CEngine* engine, int16_t pos) = nullptr;
  // Judges a word record without a position, so it can be asked about a CWord that the caller
  // holds apart from the sentence, but it gets no position argument from which to look at
  // neighbours.
  int16_t (*canHeadNounGroup)(CEngine* engine, CWord* word) = nullptr;
  // Sits next to matchValencySlots but works from positions alone. The latter takes a frame and
  // the preposition and argument words from the caller, so the two are not interchangeable.
  int16_t (*canMatchValencyFrame)(CEngine* engine, int16_t pos, char cls, int16_t argPos) = nullptr;
  int16_t (*matchValencySlots)(CEngine* engine, ValencySlot* frame, int16_t j, int16_t p, char c, CWord* preposition,
                               CWord* argument, int16_t k) = nullptr;
  // Group-automata rules the lexical rules run: government frames and degrees.
  void (*getGovernment)(CEngine* engine, GovernmentFrame* out, CWord* word, char cls, int16_t prep,
                        int16_t letterFlag) = nullptr;
  // Same rule shape as getGovernment, with a position in place of the word pointer. Both write
  // their answer through out, and both wrappers clear that record when the entry is unset.
  void (*getGovernmentAt)(CEngine* engine, GovernmentFrame* out, int16_t pos, char cls, int16_t prep,
                          int16_t letterFlag) = nullptr;
  void (*setComparisonDegree)(CEngine* engine, int16_t pos, int16_t degree) = nullptr;
  // Synthesis rules the transfer's noun-group and comparison rules run last.
  void (*translateNameOldOf)(CEngine* engine, int16_t k) = nullptr;
  // Shares its signature with many other entries, such as translateNameOldOf above. The compiler
  // cannot tell them apart, so a swapped assignment in the installer would show up as wrong
  // behaviour and not as an error.
  void (*promoteMarkedObjectToSubject)(CEngine* engine, int16_t k) = nullptr;
  // The imperative synthesis the clause structure runs on an opener's level.
  void (*synthesizeImperative)(CEngine* engine, int16_t level, char mode) = nullptr;
  // Rules of later stages that the core stage runs: the readings of a word
  // built from a look-up token (lexical), the attribute-group test and the
  // group opening of the noun-group rules (automata), the noun-group
  // resolution of a position (transfer).
  void (*buildHomonymCodes)(CWord*, CToken*) = nullptr;
  // The two numbers are a start and an end in that order, as the parameter names of
  // RunApplyAgedRule show.
  int16_t (*applyAgedRule)(CEngine*, int16_t, int16_t) = nullptr;
  int16_t (*groupOpensWithNoun)(CEngine*, int16_t) = nullptr;
  void (*resolveSlotNounGroup)(CEngine*, int16_t, int16_t, int16_t, int16_t, int16_t) = nullptr;
  // Rules of the automata stage that the core stage runs.
  int16_t (*hasVerbGovernment)(CEngine*, CWord*, char, int16_t, int16_t) = nullptr;
  // Fills a PackedGovernment through the pointer. Its wrapper does not clear the record when the
  // entry is unset, unlike the wrapper of matchPredicateSubject, which writes the same type.
  void (*getVerbPrepGovernmentAt)(CEngine*, PackedGovernment*, int16_t, char, int16_t, int16_t) = nullptr;
  // Rules of the valency stage that the core stage runs.
  int16_t (*canBeSubjectOfVerbPos)(CEngine*, int16_t, int16_t) = nullptr;
  // Rules of the automata stage that the lexical stage runs.
  void (*runAdjGram)(CEngine*) = nullptr;
  // The entries from runAdjGram to foldParticleIntoNextWord take the engine alone and return
  // nothing, so they work on the whole engine state and can be swapped by mistake without a
  // compile error. The table sets no running order: that is decided by the calls in the lexical
  // stage.
  void (*runVerbGram)(CEngine*) = nullptr;
  void (*dropMarkedReadings)(CEngine*) = nullptr;
  void (*resolvePosFirstPass)(CEngine*) = nullptr;
  void (*foldParticleIntoVerb)(CEngine*) = nullptr;
  void (*resolvePosSecondPass)(CEngine*) = nullptr;
  void (*applyLexicalWordRules)(CEngine*) = nullptr;
  void (*applyNounGroupGrammar)(CEngine*) = nullptr;
  void (*resolveLatticeHomonyms)(CEngine*) = nullptr;
  void (*foldParticleIntoNextWord)(CEngine*) = nullptr;
  // Rules of the synthesis stage that the lexical stage runs.
  int (*parseAlternatives)(AlternativesList*, const char*, const int16_t*, const int16_t*) = nullptr;
  // Rules of the clause stage that the automata stage runs.
  void (*findClauseGovernmentRecord)(CEngine*, GovernmentRecord*, int16_t, int16_t) = nullptr;
  // Returns a number where the entry above fills a record, so with no rule installed the caller
  // sees 0 here but an untouched record there.
  int16_t (*applyClauseLevelRules)(CEngine*, int16_t, int16_t) = nullptr;
  // Rules of the valency stage that the automata stage runs.
  int16_t (*isGovernedBy)(CEngine*, int16_t, char, int16_t) = nullptr;
  // One of three searches in this group that write to a caller's record. findGoverningWord fills
  // the same ComplementSlot type but ends in a pointer, so it can also write back a number;
  // findPrepGovernment fills a PrepositionalFrame.
  void (*findGovernment)(CEngine*, ComplementSlot*, int16_t, char, int16_t, int16_t) = nullptr;
  int16_t (*hasPrepGovernor)(CEngine*, int16_t) = nullptr;
  int16_t (*canBeCoordinated)(CEngine*, int16_t, int16_t) = nullptr;
  void (*findGoverningWord)(CEngine*, ComplementSlot*, int16_t, char, int16_t*) = nullptr;
  void (*findPrepGovernment)(CEngine*, PrepositionalFrame*, int16_t, char, int16_t, int16_t) = nullptr;
  int16_t (*testValencyFrameAt)(CEngine*, int16_t, int16_t) = nullptr;
  // Answers the governing word as a bare position, with -1 from the wrapper when unset. Use
  // findGoverningWord when the fuller ComplementSlot is needed.
  int16_t (*findGoverningWordPos)(CEngine*, int16_t, char) = nullptr;
  int16_t (*getPrepGovernmentResult)(CEngine*, int16_t, char, int16_t, int16_t) = nullptr;
  int16_t (*hasFrameComplementAfter)(CEngine*, int16_t, char) = nullptr;
  // Rules of the transfer stage that the automata stage runs.
  void (*translateAs)(CEngine*, int16_t&) = nullptr;
  // The one rule of this reference-taking group that also returns a value. The caller therefore
  // has two things to look at afterwards: the result and the position, which the rule is able to
  // change.
  int16_t (*translateOne)(CEngine*, int16_t&) = nullptr;
  void (*translateAfter)(CEngine*, int16_t&) = nullptr;
  void (*translateNullWord)(CEngine*, int16_t&) = nullptr;
  void (*translateSuchAsLike)(CEngine*, int16_t&) = nullptr;
  // Takes the position by value, so the caller's index stays as it was, in contrast to the entries
  // just above that receive a reference.
  void (*applyResolvedWordRule)(CEngine*, int16_t) = nullptr;
  void (*promoteGroupToSubject)(CEngine*, int16_t, char) = nullptr;
  void (*translateAnotherThose)(CEngine*, int16_t) = nullptr;
  void (*disambiguationHookNoOp)(CEngine*) = nullptr;
  // Receives the position by reference again, as does translateLocalAdjective below. A caller
  // looping over words must go on from the value it gets back, not from a copy saved before the
  // call.
  void (*joinCoordinatedAdverbs)(CEngine*, int16_t&) = nullptr;
  void (*translateLocalAdjective)(CEngine*, int16_t&) = nullptr;
  void (*translateThatDeterminer)(CEngine*, int16_t) = nullptr;
  void (*translateNumeralQuantities)(CEngine*, int16_t) = nullptr;
  void (*translateYourApproximately)(CEngine*, int16_t) = nullptr;
  // Rules of the valency stage that the clause stage runs.
  int16_t (*setOpenerFrame)(CEngine*, int16_t, int16_t) = nullptr;
  void (*transferClause)(CEngine*, int16_t, char, int16_t) = nullptr;
  int16_t (*checkClauseTail)(CEngine*, int16_t) = nullptr;
  int16_t (*hasCommaBetween)(CEngine*, int16_t, int16_t) = nullptr;
  int16_t (*isBoundArgument)(CEngine*, int16_t, int16_t) = nullptr;
  // The word pointer stands between the position and the three trailing numbers. Those numbers are
  // of one type, so their order is not checked by the compiler.
  void (*unifyOnColumnsAt)(CEngine*, int16_t, CWord*, int16_t, int16_t, int16_t) = nullptr;
  int16_t (*applyValencyFrame)(CEngine*, int16_t, int16_t, ValencySlot*) = nullptr;
  int16_t (*canStandAsSubject)(CEngine*, int16_t, int16_t) = nullptr;
  int16_t (*matchValencyFrame)(CEngine*, ValencySlot*, int16_t, int16_t, char, int16_t) = nullptr;
  // The third form of the subject test in this table: it compares two word records,
  // canBeSubjectOfVerbAt takes a position and a word, and canBeSubjectOfVerbPos takes two
  // positions. Each is installed on its own, so setting one does not enable the others.
  int16_t (*canBeSubjectOfVerb)(CEngine*, CWord*, CWord*) = nullptr;
  int16_t (*matchClauseValency)(CEngine*, int16_t, ValencySlot*, int16_t) = nullptr;
  int16_t (*buildValencyFrameAt)(CEngine*, int16_t, ValencySlot*, int16_t) = nullptr;
  // Limits the work to one position, while dropMarkedReadings, with the engine as its sole
  // argument, names no position.
  void (*dropMarkedReadingsAt)(CEngine*, int16_t) = nullptr;
  // Returns a ValencySlot pointer as well as receiving one. The fallback returns the caller's own
  // record, so a result can be used directly in an expression whether or not the rule is
  // installed.
  ValencySlot* (*getGovernmentInLevel)(CEngine*, ValencySlot*, int16_t, char, int16_t) = nullptr;
  int16_t (*checkSubjectCandidate)(CEngine*, int16_t, int16_t, int16_t) = nullptr;
  // The last argument is a pointer to a number, through which the rule can report back. With no
  // rule installed that number keeps the value the caller gave it.
  void (*markRelativeAntecedent)(CEngine*, int16_t, int16_t*) = nullptr;
  int16_t (*testFrontedSubordinate)(CEngine*, int16_t) = nullptr;
  int16_t (*testRelativeAntecedent)(CEngine*, int16_t, char) = nullptr;
  int16_t (*canCoordinateAlternatives)(CEngine*, int16_t, int16_t, int16_t, int16_t) = nullptr;
  void (*propagatePrepositionValue)(CEngine*, int16_t, int16_t, int16_t) = nullptr;
  // A search, not a yes or no test: its wrapper falls back to -1, while the wrappers of the other
  // int16_t rules in this group fall back to 0.
  int16_t (*findCoordinatedContinuation)(CEngine*, int16_t) = nullptr;
  int16_t (*restrictRelativeClauseForms)(CEngine*, int16_t, char) = nullptr;
  void (*adjustFrontedSubordinateTense)(CEngine*, int16_t) = nullptr;
  int16_t (*translateTemporalConjunctions)(CEngine*, int16_t) = nullptr;
  // Rules of the transfer stage that the clause stage runs.
  PackedGovernment* (*matchPredicateSubject)(CEngine*, PackedGovernment*, int16_t, int16_t) = nullptr;
  // Produces a set of flags as one number, so the wrapper's 0 reads as no flag set.
  int16_t (*collectWordFlagsAfterPredicate)(CEngine*, int16_t) = nullptr;
  // Rules of the synthesis stage that the clause stage runs.
  void (*translateFactThat)(CEngine*, int16_t) = nullptr;
  void (*finishEnglishSentence)(CEngine*) = nullptr;
  void (*makePredicateNonFinite)(CEngine*, int16_t, int16_t) = nullptr;
  // The last parameter is a writable char pointer, so the rule may change what it points to. Do
  // not pass a string literal.
  void (*translateCommaSayClause)(CEngine*, int16_t, int16_t, char*) = nullptr;
  // Two positions with different passing: the first is a copy, the second a reference that the
  // rule can move for the caller.
  void (*translateTimePrepositions)(CEngine*, int16_t, int16_t&) = nullptr;
  void (*applySubjectCandidateRules)(CEngine*, int16_t, char) = nullptr;
  // Rules of the synthesis stage that the valency stage runs.
  CEngine* (*clauseHookNoOp)(CEngine*) = nullptr;
  // Both of these entries return the engine, and their wrappers return the engine they were given
  // when unset, so a caller gets a usable pointer in either case.
  CEngine* (*clauseHookNoOp2)(CEngine*, int16_t, int16_t, char*) = nullptr;
  void (*insertInfinitiveTo)(CEngine*, int16_t, int16_t) = nullptr;
  void (*translateThoseTheOne)(CEngine*, int16_t) = nullptr;
  void (*translateRelativeThat)(CEngine*, int16_t) = nullptr;
  // Differs from selectAdverbPolarityReadings below by the closing char argument, which keeps the
  // two from being assigned to each other's entry.
  void (*selectPolarityReadings)(CEngine*, int16_t, int16_t, char) = nullptr;
  void (*translateSomeOnlyLater)(CEngine*, int16_t, int16_t, int16_t) = nullptr;
  void (*adjustPersonalAArgument)(CEngine*, int16_t) = nullptr;
  void (*insertComplementArticle)(CEngine*, int16_t) = nullptr;
  void (*translateNotEvenNeither)(CEngine*, int16_t, int16_t) = nullptr;
  void (*translateSuchAsAlongWith)(CEngine*, int16_t, int16_t) = nullptr;
  void (*translateReflexivePronoun)(CEngine*, int16_t, int16_t) = nullptr;
  void (*translatePossessivePronoun)(CEngine*, int16_t) = nullptr;
  void (*translateSubjectSlotPronoun)(CEngine*, int16_t, int16_t) = nullptr;
  void (*selectAdverbPolarityReadings)(CEngine*, int16_t, int16_t) = nullptr;
  void (*moveObjectPronounIntoVerbGroup)(CEngine*, int16_t) = nullptr;
  void (*moveParticleAndPunctuateInfinitives)(CEngine*, int16_t) = nullptr;
};

// Set by the driver before the first engine translates.
inline SeStageHooks g_stageHooks;

// hook(args...) when the hook is set; nothing otherwise.
template <typename... Params, typename... Args>
inline void RunStageHook(void (*hook)(Params...), Args&&... args) {
  // The parameter types come from the rule and the argument types from the call, as two separate
  // packs, so ordinary conversions still apply: a literal 5 arrives as int and becomes int16_t
  // here. The cast forwards each argument as it came, which keeps an int16_t variable an lvalue
  // and lets it bind to an int16_t& parameter, so the rule changes the caller's own variable. The
  // pointer was copied on entry, so the test and the call see the same value.
  if (hook != nullptr) hook(static_cast<Args&&>(args)...);
}

// The callers of the rules above in the earlier stages. An unset hook answers
// what the caller takes for "the rule does not apply": 0, -1, an empty frame.
inline int16_t RunShareVerbForm(CEngine* e, int16_t a, int16_t b) {
  // The cast on the fallback keeps both branches int16_t; with a bare 0 the expression would widen
  // to int and be narrowed again on return. The table is read twice, once to test and once to
  // call, so an entry must not be cleared while an engine is running. The other wrappers with a
  // result follow the same pattern.
  return g_stageHooks.shareVerbForm != nullptr ? g_stageHooks.shareVerbForm(e, a, b) : static_cast<int16_t>(0);
}
inline void RunFillClauseLevelSlots(CEngine* e, int16_t k) { RunStageHook(g_stageHooks.fillClauseLevelSlots, e, k); }
inline int16_t RunFindNominalBeforePredicate(CEngine* e, int16_t k) {
  // Falls back to -1 because the result is a position: 0 would look like a hit on the first index.
  // For example, with the entry unset a call with k = 4 gives -1, which a caller testing for a
  // negative value takes as nothing found.
  return g_stageHooks.findNominalBeforePredicate != nullptr ? g_stageHooks.findNominalBeforePredicate(e, k)
                                                             : static_cast<int16_t>(-1);
}
inline void RunPlaceAdverbsAndModals(CEngine* e, int16_t k) { RunStageHook(g_stageHooks.placeAdverbsAndModals, e, k); }
inline int16_t RunTranslateFocusPhrases(CEngine* e, int16_t k, int16_t p, int16_t a, int16_t q) {
  // Uses the same -1 as the nominal search above, so a caller must not treat the result as a truth
  // value: -1 is nonzero and would count as success.
  return g_stageHooks.translateFocusPhrases != nullptr ? g_stageHooks.translateFocusPhrases(e, k, p, a, q)
                                                        : static_cast<int16_t>(-1);
}
inline int16_t RunCanBeSubjectOfVerbAt(CEngine* e, int16_t position, CWord* verb) {
  // The unset answer 0 means that the word is not accepted as subject. A test that runs without
  // the valency rules therefore takes the rejecting branch in its caller.
  return g_stageHooks.canBeSubjectOfVerbAt != nullptr ? g_stageHooks.canBeSubjectOfVerbAt(e, position, verb)
                                                       : static_cast<int16_t>(0);
}
inline int16_t RunIsCoordinatedPair(CEngine* e, int16_t pos) {
  return g_stageHooks.isCoordinatedPair != nullptr ? g_stageHooks.isCoordinatedPair(e, pos) : static_cast<int16_t>(0);
}
inline int16_t RunCanHeadNounGroup(CEngine* e, CWord* word) {
  return g_stageHooks.canHeadNounGroup != nullptr ? g_stageHooks.canHeadNounGroup(e, word) : static_cast<int16_t>(0);
}
inline int16_t RunCanMatchValencyFrame(CEngine* e, int16_t pos, char cls, int16_t argPos) {
  return g_stageHooks.canMatchValencyFrame != nullptr ? g_stageHooks.canMatchValencyFrame(e, pos, cls, argPos)
                                                       : static_cast<int16_t>(0);
}
inline int16_t RunMatchValencySlots(CEngine* e, ValencySlot* frame, int16_t j, int16_t p, char c, CWord* preposition,
                                    CWord* argument, int16_t k) {
  // All eight arguments are passed through unchanged, and frame is not reset when the rule is
  // unset. A caller that reads the frame after a 0 result sees what it put there itself.
  return g_stageHooks.matchValencySlots != nullptr
             ? g_stageHooks.matchValencySlots(e, frame, j, p, c, preposition, argument, k)
             : static_cast<int16_t>(0);
}
inline void RunGetGovernment(CEngine* e, GovernmentFrame* out, CWord* word, char cls, int16_t prep,
                             int16_t letterFlag) {
  // Clears the record when the rule is unset, so the caller never reads leftovers from an earlier
  // query. Null is tolerated for out on this path alone; when the rule is installed the pointer
  // goes to it unchecked.
  if (g_stageHooks.getGovernment != nullptr)
    g_stageHooks.getGovernment(e, out, word, cls, prep, letterFlag);
  else if (out != nullptr)
    *out = GovernmentFrame{};
}
inline void RunGetGovernmentAt(CEngine* e, GovernmentFrame* out, int16_t pos, char cls, int16_t prep,
                               int16_t letterFlag) {
  // Must stay in step with RunGetGovernment: a caller may use the word form or the position form
  // and should find the same empty frame when no rule is installed.
  if (g_stageHooks.getGovernmentAt != nullptr)
    g_stageHooks.getGovernmentAt(e, out, pos, cls, prep, letterFlag);
  else if (out != nullptr)
    *out = GovernmentFrame{};
}
inline void RunSetComparisonDegree(CEngine* e, int16_t pos, int16_t degree) {
  RunStageHook(g_stageHooks.setComparisonDegree, e, pos, degree);
}
inline void RunTranslateNameOldOf(CEngine* e, int16_t k) { RunStageHook(g_stageHooks.translateNameOldOf, e, k); }
inline void RunPromoteMarkedObjectToSubject(CEngine* e, int16_t k) {
  RunStageHook(g_stageHooks.promoteMarkedObjectToSubject, e, k);
}
inline void RunSynthesizeImperative(CEngine* e, int16_t level, char mode) {
  RunStageHook(g_stageHooks.synthesizeImperative, e, level, mode);
}

// The core stage runs these rules of the lexical, automata and transfer stages.
inline void RunBuildHomonymCodes(CWord* word, CToken* token) { RunStageHook(g_stageHooks.buildHomonymCodes, word, token); }
// With no rule installed the range is reported as not handled, so the caller carries on with its
// ordinary treatment of the words.
inline int16_t RunApplyAgedRule(CEngine* e, int16_t a, int16_t end) {
  return g_stageHooks.applyAgedRule != nullptr ? g_stageHooks.applyAgedRule(e, a, end) : static_cast<int16_t>(0);
}
inline int16_t RunGroupOpensWithNoun(CEngine* e, int16_t g) {
  return g_stageHooks.groupOpensWithNoun != nullptr ? g_stageHooks.groupOpensWithNoun(e, g) : static_cast<int16_t>(0);
}
// Five numbers of one type follow the engine, and they reach the rule in exactly the order given.
// Compare the call with the parameter list of the installed rule before changing either, as the
// compiler will not notice a swap.
inline void RunResolveSlotNounGroup(CEngine* e, int16_t a1, int16_t a2, int16_t a3, int16_t a4, int16_t a5) {
  RunStageHook(g_stageHooks.resolveSlotNounGroup, e, a1, a2, a3, a4, a5);
}

// The core stage runs these rules of the automata stage.
inline int16_t RunHasVerbGovernment(CEngine* e, CWord* a1, char a2, int16_t a3, int16_t a4) {
  return g_stageHooks.hasVerbGovernment != nullptr ? g_stageHooks.hasVerbGovernment(e, a1, a2, a3, a4)
                                                   : static_cast<int16_t>(0);
}
// Leaves a1 untouched when the rule is unset, so the caller has to give the record a defined value
// first if it reads it afterwards. RunMatchPredicateSubject shows what an empty PackedGovernment
// looks like: zero, with word and predicateVariant at -1.
inline void RunGetVerbPrepGovernmentAt(CEngine* e, PackedGovernment* a1, int16_t a2, char a3, int16_t a4, int16_t a5) {
  RunStageHook(g_stageHooks.getVerbPrepGovernmentAt, e, a1, a2, a3, a4, a5);
}

// The core stage runs these rules of the valency stage.
inline int16_t RunCanBeSubjectOfVerbPos(CEngine* e, int16_t a1, int16_t a2) {
  return g_stageHooks.canBeSubjectOfVerbPos != nullptr ? g_stageHooks.canBeSubjectOfVerbPos(e, a1, a2)
                                                       : static_cast<int16_t>(0);
}

// The lexical stage runs these rules of the automata stage.
inline void RunAdjGramStage(CEngine* e) { RunStageHook(g_stageHooks.runAdjGram, e); }
// The Stage ending on this wrapper and on RunAdjGramStage is not part of the table entry's name,
// so search for runVerbGram to find where the rule is installed.
inline void RunVerbGramStage(CEngine* e) { RunStageHook(g_stageHooks.runVerbGram, e); }
inline void RunDropMarkedReadings(CEngine* e) { RunStageHook(g_stageHooks.dropMarkedReadings, e); }
inline void RunResolvePosFirstPass(CEngine* e) { RunStageHook(g_stageHooks.resolvePosFirstPass, e); }
inline void RunFoldParticleIntoVerb(CEngine* e) { RunStageHook(g_stageHooks.foldParticleIntoVerb, e); }
inline void RunResolvePosSecondPass(CEngine* e) { RunStageHook(g_stageHooks.resolvePosSecondPass, e); }
inline void RunApplyLexicalWordRules(CEngine* e) { RunStageHook(g_stageHooks.applyLexicalWordRules, e); }
inline void RunApplyNounGroupGrammar(CEngine* e) { RunStageHook(g_stageHooks.applyNounGroupGrammar, e); }
inline void RunResolveLatticeHomonyms(CEngine* e) { RunStageHook(g_stageHooks.resolveLatticeHomonyms, e); }
inline void RunFoldParticleIntoNextWord(CEngine* e) { RunStageHook(g_stageHooks.foldParticleIntoNextWord, e); }

// The lexical stage runs these rules of the synthesis stage.
inline int RunParseAlternatives(AlternativesList* a0, const char* a1, const int16_t* a2, const int16_t* a3) {
  // Takes no engine and returns int, not int16_t, hence the different cast. When unset it gives 0
  // and does not touch the list, so the caller must have initialised the list before relying on
  // its contents.
  return g_stageHooks.parseAlternatives != nullptr ? g_stageHooks.parseAlternatives(a0, a1, a2, a3)
                                                   : static_cast<int>(0);
}

// The automata stage runs these rules of the clause stage.
inline void RunFindClauseGovernment(CEngine* e, GovernmentRecord* a1, int16_t a2, int16_t a3) {
  // Calls findClauseGovernmentRecord, not the entry named findClauseGovernment. That other entry
  // fills a PrepositionalFrame, takes an additional char and has no wrapper, so setting it has no
  // effect on this call.
  RunStageHook(g_stageHooks.findClauseGovernmentRecord, e, a1, a2, a3);
}
inline int16_t RunApplyClauseLevelRules(CEngine* e, int16_t a1, int16_t a2) {
  return g_stageHooks.applyClauseLevelRules != nullptr ? g_stageHooks.applyClauseLevelRules(e, a1, a2)
                                                       : static_cast<int16_t>(0);
}

// The automata stage runs these rules of the valency stage.
inline int16_t RunIsGovernedBy(CEngine* e, int16_t a1, char a2, int16_t a3) {
  return g_stageHooks.isGovernedBy != nullptr ? g_stageHooks.isGovernedBy(e, a1, a2, a3) : static_cast<int16_t>(0);
}
// The record is not cleared when the rule is unset, so initialise it before the call. The char
// stands between two int16_t arguments, and since these types convert to each other silently, a
// swapped position and class would still compile.
inline void RunFindGovernment(CEngine* e, ComplementSlot* a1, int16_t a2, char a3, int16_t a4, int16_t a5) {
  RunStageHook(g_stageHooks.findGovernment, e, a1, a2, a3, a4, a5);
}
inline int16_t RunHasPrepGovernor(CEngine* e, int16_t a1) {
  return g_stageHooks.hasPrepGovernor != nullptr ? g_stageHooks.hasPrepGovernor(e, a1) : static_cast<int16_t>(0);
}
inline int16_t RunCanBeCoordinated(CEngine* e, int16_t a1, int16_t a2) {
  return g_stageHooks.canBeCoordinated != nullptr ? g_stageHooks.canBeCoordinated(e, a1, a2) : static_cast<int16_t>(0);
}
// Both the record and the number behind a4 are outputs the rule can write, and both keep their
// earlier contents when it is unset. Give them their not-found values before calling.
inline void RunFindGoverningWord(CEngine* e, ComplementSlot* a1, int16_t a2, char a3, int16_t* a4) {
  RunStageHook(g_stageHooks.findGoverningWord, e, a1, a2, a3, a4);
}
// Follows the same contract as RunFindGovernment for a different record type: the caller owns the
// frame and prepares it, and nothing is written unless a rule is installed.
inline void RunFindPrepGovernment(CEngine* e, PrepositionalFrame* a1, int16_t a2, char a3, int16_t a4, int16_t a5) {
  RunStageHook(g_stageHooks.findPrepGovernment, e, a1, a2, a3, a4, a5);
}
inline int16_t RunTestValencyFrameAt(CEngine* e, int16_t a1, int16_t a2) {
  return g_stageHooks.testValencyFrameAt != nullptr ? g_stageHooks.testValencyFrameAt(e, a1, a2)
                                                    : static_cast<int16_t>(0);
}
inline int16_t RunFindGoverningWordPos(CEngine* e, int16_t a1, char a2) {
  // Returns -1 where the neighbouring tests return 0, because the answer is a position. Copying
  // the fallback of a neighbour here would make an unset rule point at index 0.
  return g_stageHooks.findGoverningWordPos != nullptr ? g_stageHooks.findGoverningWordPos(e, a1, a2)
                                                      : static_cast<int16_t>(-1);
}
// Reports its finding as a number alone, so an unset rule gives a plain 0 and there is no record
// for the caller to prepare, unlike RunFindPrepGovernment.
inline int16_t RunGetPrepGovernmentResult(CEngine* e, int16_t a1, char a2, int16_t a3, int16_t a4) {
  return g_stageHooks.getPrepGovernmentResult != nullptr ? g_stageHooks.getPrepGovernmentResult(e, a1, a2, a3, a4)
                                                         : static_cast<int16_t>(0);
}
inline int16_t RunHasFrameComplementAfter(CEngine* e, int16_t a1, char a2) {
  return g_stageHooks.hasFrameComplementAfter != nullptr ? g_stageHooks.hasFrameComplementAfter(e, a1, a2)
                                                         : static_cast<int16_t>(0);
}

// The automata stage runs these rules of the transfer stage.
inline void RunTranslateAs(CEngine* e, int16_t& a1) { RunStageHook(g_stageHooks.translateAs, e, a1); }
// The position is passed on by reference, so the rule can move it even though it also returns a
// value. Unset, the result is 0 and the position stays put: a1 = 7 before the call is still 7
// after it.
inline int16_t RunTranslateOne(CEngine* e, int16_t& a1) {
  return g_stageHooks.translateOne != nullptr ? g_stageHooks.translateOne(e, a1) : static_cast<int16_t>(0);
}
// The reference survives the trip through RunStageHook, so a change made by the rule reaches the
// caller's variable. Declaring a1 by value here would still compile but would lose that change.
inline void RunTranslateAfter(CEngine* e, int16_t& a1) { RunStageHook(g_stageHooks.translateAfter, e, a1); }
inline void RunTranslateNullWord(CEngine* e, int16_t& a1) { RunStageHook(g_stageHooks.translateNullWord, e, a1); }
inline void RunTranslateSuchAsLike(CEngine* e, int16_t& a1) { RunStageHook(g_stageHooks.translateSuchAsLike, e, a1); }
inline void RunApplyResolvedWordRule(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.applyResolvedWordRule, e, a1);
}
inline void RunPromoteGroupToSubject(CEngine* e, int16_t a1, char a2) {
  RunStageHook(g_stageHooks.promoteGroupToSubject, e, a1, a2);
}
inline void RunTranslateAnotherThose(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.translateAnotherThose, e, a1);
}
inline void RunDisambiguationHookNoOp(CEngine* e) { RunStageHook(g_stageHooks.disambiguationHookNoOp, e); }
// Needs a real int16_t variable from the caller; a literal or an int variable cannot bind to the
// reference. The same holds for RunTranslateLocalAdjective.
inline void RunJoinCoordinatedAdverbs(CEngine* e, int16_t& a1) {
  RunStageHook(g_stageHooks.joinCoordinatedAdverbs, e, a1);
}
inline void RunTranslateLocalAdjective(CEngine* e, int16_t& a1) {
  RunStageHook(g_stageHooks.translateLocalAdjective, e, a1);
}
inline void RunTranslateThatDeterminer(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.translateThatDeterminer, e, a1);
}
inline void RunTranslateNumeralQuantities(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.translateNumeralQuantities, e, a1);
}
inline void RunTranslateYourApproximately(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.translateYourApproximately, e, a1);
}

// The clause stage runs these rules of the valency stage.
inline int16_t RunSetOpenerFrame(CEngine* e, int16_t a1, int16_t a2) {
  return g_stageHooks.setOpenerFrame != nullptr ? g_stageHooks.setOpenerFrame(e, a1, a2) : static_cast<int16_t>(0);
}
inline void RunTransferClause(CEngine* e, int16_t a1, char a2, int16_t a3) {
  RunStageHook(g_stageHooks.transferClause, e, a1, a2, a3);
}
inline int16_t RunCheckClauseTail(CEngine* e, int16_t a1) {
  return g_stageHooks.checkClauseTail != nullptr ? g_stageHooks.checkClauseTail(e, a1) : static_cast<int16_t>(0);
}
// An unset rule reports 0, that is, no comma between the two positions, even if the text has one.
// A stage test that depends on commas has to install this entry.
inline int16_t RunHasCommaBetween(CEngine* e, int16_t a1, int16_t a2) {
  return g_stageHooks.hasCommaBetween != nullptr ? g_stageHooks.hasCommaBetween(e, a1, a2) : static_cast<int16_t>(0);
}
inline int16_t RunIsBoundArgument(CEngine* e, int16_t a1, int16_t a2) {
  return g_stageHooks.isBoundArgument != nullptr ? g_stageHooks.isBoundArgument(e, a1, a2) : static_cast<int16_t>(0);
}
inline void RunUnifyOnColumnsAt(CEngine* e, int16_t a1, CWord* a2, int16_t a3, int16_t a4, int16_t a5) {
  RunStageHook(g_stageHooks.unifyOnColumnsAt, e, a1, a2, a3, a4, a5);
}
// The frame comes last here but directly after the engine in RunMatchValencyFrame. In neither is
// it cleared when the rule is unset, so a 0 result says nothing about its contents.
inline int16_t RunApplyValencyFrame(CEngine* e, int16_t a1, int16_t a2, ValencySlot* a3) {
  return g_stageHooks.applyValencyFrame != nullptr ? g_stageHooks.applyValencyFrame(e, a1, a2, a3)
                                                   : static_cast<int16_t>(0);
}
inline int16_t RunCanStandAsSubject(CEngine* e, int16_t a1, int16_t a2) {
  return g_stageHooks.canStandAsSubject != nullptr ? g_stageHooks.canStandAsSubject(e, a1, a2)
                                                   : static_cast<int16_t>(0);
}
inline int16_t RunMatchValencyFrame(CEngine* e, ValencySlot* a1, int16_t a2, int16_t a3, char a4, int16_t a5) {
  return g_stageHooks.matchValencyFrame != nullptr ? g_stageHooks.matchValencyFrame(e, a1, a2, a3, a4, a5)
                                                   : static_cast<int16_t>(0);
}
// Works on two word pointers of the same type, so the compiler cannot detect a swap. Pass them in
// the order the installed rule declares.
inline int16_t RunCanBeSubjectOfVerb(CEngine* e, CWord* a1, CWord* a2) {
  return g_stageHooks.canBeSubjectOfVerb != nullptr ? g_stageHooks.canBeSubjectOfVerb(e, a1, a2)
                                                    : static_cast<int16_t>(0);
}
inline int16_t RunMatchClauseValency(CEngine* e, int16_t a1, ValencySlot* a2, int16_t a3) {
  return g_stageHooks.matchClauseValency != nullptr ? g_stageHooks.matchClauseValency(e, a1, a2, a3)
                                                    : static_cast<int16_t>(0);
}
// A 0 result from an unset rule leaves a2 as the caller passed it, so check the result before
// using the frame, or initialise the frame beforehand.
inline int16_t RunBuildValencyFrameAt(CEngine* e, int16_t a1, ValencySlot* a2, int16_t a3) {
  return g_stageHooks.buildValencyFrameAt != nullptr ? g_stageHooks.buildValencyFrameAt(e, a1, a2, a3)
                                                     : static_cast<int16_t>(0);
}
inline void RunDropMarkedReadingsAt(CEngine* e, int16_t a1) { RunStageHook(g_stageHooks.dropMarkedReadingsAt, e, a1); }
// Unset: the record comes back empty (no argument, no predicate).
inline ValencySlot* RunGetGovernmentInLevel(CEngine* e, ValencySlot* a1, int16_t a2, char a3, int16_t a4) {
  // With a rule installed, its returned pointer is handed on as it is. Callers should use the
  // return value and not assume that it equals a1, which is certain for the fallback path alone.
  if (g_stageHooks.getGovernmentInLevel != nullptr) return g_stageHooks.getGovernmentInLevel(e, a1, a2, a3, a4);
  *a1 = ValencySlot{};
  // The reset alone does not express an empty record, so these three fields get -1 afterwards;
  // doing it in the other order would wipe the marks out again. The fallback writes through a1
  // without a null test, so the caller must supply a record.
  a1->argumentPos = a1->predicatePos = a1->predicateAlt = -1;
  return a1;
}
inline int16_t RunCheckSubjectCandidate(CEngine* e, int16_t a1, int16_t a2, int16_t a3) {
  return g_stageHooks.checkSubjectCandidate != nullptr ? g_stageHooks.checkSubjectCandidate(e, a1, a2, a3)
                                                       : static_cast<int16_t>(0);
}
// Passes a2 along without reading it. Set the number before the call, because an unset rule leaves
// it unchanged and there is no return value to tell the two cases apart.
inline void RunMarkRelativeAntecedent(CEngine* e, int16_t a1, int16_t* a2) {
  RunStageHook(g_stageHooks.markRelativeAntecedent, e, a1, a2);
}
inline int16_t RunTestFrontedSubordinate(CEngine* e, int16_t a1) {
  return g_stageHooks.testFrontedSubordinate != nullptr ? g_stageHooks.testFrontedSubordinate(e, a1)
                                                        : static_cast<int16_t>(0);
}
inline int16_t RunTestRelativeAntecedent(CEngine* e, int16_t a1, char a2) {
  return g_stageHooks.testRelativeAntecedent != nullptr ? g_stageHooks.testRelativeAntecedent(e, a1, a2)
                                                        : static_cast<int16_t>(0);
}
inline int16_t RunCanCoordinateAlternatives(CEngine* e, int16_t a1, int16_t a2, int16_t a3, int16_t a4) {
  return g_stageHooks.canCoordinateAlternatives != nullptr ? g_stageHooks.canCoordinateAlternatives(e, a1, a2, a3, a4)
                                                           : static_cast<int16_t>(0);
}
inline void RunPropagatePrepositionValue(CEngine* e, int16_t a1, int16_t a2, int16_t a3) {
  RunStageHook(g_stageHooks.propagatePrepositionValue, e, a1, a2, a3);
}
inline int16_t RunFindCoordinatedContinuation(CEngine* e, int16_t a1) {
  // Gives -1 for no continuation. A loop that follows one continuation to the next has to stop on
  // a negative result, which also ends it at once when the rule is unset.
  return g_stageHooks.findCoordinatedContinuation != nullptr ? g_stageHooks.findCoordinatedContinuation(e, a1)
                                                             : static_cast<int16_t>(-1);
}
inline int16_t RunRestrictRelativeClauseForms(CEngine* e, int16_t a1, char a2) {
  return g_stageHooks.restrictRelativeClauseForms != nullptr ? g_stageHooks.restrictRelativeClauseForms(e, a1, a2)
                                                             : static_cast<int16_t>(0);
}
inline void RunAdjustFrontedSubordinateTense(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.adjustFrontedSubordinateTense, e, a1);
}
inline int16_t RunTranslateTemporalConjunctions(CEngine* e, int16_t a1) {
  return g_stageHooks.translateTemporalConjunctions != nullptr ? g_stageHooks.translateTemporalConjunctions(e, a1)
                                                               : static_cast<int16_t>(0);
}

// The clause stage runs these rules of the transfer stage.
// Unset: the empty result (all zero but word and predicateVariant, -1).
inline PackedGovernment* RunMatchPredicateSubject(CEngine* e, PackedGovernment* a1, int16_t a2, int16_t a3) {
  // Works like RunGetGovernmentInLevel: the installed rule's pointer is returned as it is,
  // otherwise the caller's record is emptied and returned. In both cases a1 has to point to a
  // record the caller owns.
  if (g_stageHooks.matchPredicateSubject != nullptr) return g_stageHooks.matchPredicateSubject(e, a1, a2, a3);
  *a1 = PackedGovernment{};
  // Set after the reset for the same reason of order: these two fields use -1 for nothing found,
  // whereas 0 serves as the empty value of the rest.
  a1->word = a1->predicateVariant = -1;
  return a1;
}
inline int16_t RunCollectWordFlagsAfterPredicate(CEngine* e, int16_t a1) {
  return g_stageHooks.collectWordFlagsAfterPredicate != nullptr ? g_stageHooks.collectWordFlagsAfterPredicate(e, a1)
                                                                : static_cast<int16_t>(0);
}

// The clause stage runs these rules of the synthesis stage.
inline void RunSynthesizeClause(CEngine* e, int16_t a1, char a2) {
  RunStageHook(g_stageHooks.synthesizeClause, e, a1, a2);
}
inline void RunTranslateFactThat(CEngine* e, int16_t a1) { RunStageHook(g_stageHooks.translateFactThat, e, a1); }
inline void RunFinishEnglishSentence(CEngine* e) { RunStageHook(g_stageHooks.finishEnglishSentence, e); }
inline void RunMakePredicateNonFinite(CEngine* e, int16_t a1, int16_t a2) {
  RunStageHook(g_stageHooks.makePredicateNonFinite, e, a1, a2);
}
// Hands a3 to the rule as a writable pointer and does not inspect it, so its size and contents are
// a matter between the caller and the installed rule.
inline void RunTranslateCommaSayClause(CEngine* e, int16_t a1, int16_t a2, char* a3) {
  RunStageHook(g_stageHooks.translateCommaSayClause, e, a1, a2, a3);
}
// Only a2 can come back changed, since a1 is copied. With a1 = 3 and a2 = 5, a1 is still 3
// afterwards whatever the rule does, while a2 may differ.
inline void RunTranslateTimePrepositions(CEngine* e, int16_t a1, int16_t& a2) {
  RunStageHook(g_stageHooks.translateTimePrepositions, e, a1, a2);
}
inline void RunApplySubjectCandidateRules(CEngine* e, int16_t a1, char a2) {
  RunStageHook(g_stageHooks.applySubjectCandidateRules, e, a1, a2);
}

// The valency stage runs these rules of the synthesis stage.
inline CEngine* RunClauseHookNoOp(CEngine* e) {
  // Returning e makes an unset rule look like one that hands the engine straight back, so callers
  // need no null test on account of a missing rule. The cast changes nothing, as e already has
  // that type.
  return g_stageHooks.clauseHookNoOp != nullptr ? g_stageHooks.clauseHookNoOp(e) : static_cast<CEngine*>(e);
}
// Shares the fallback of the one-argument form above: the two numbers and the char pointer are
// ignored when the rule is unset, and the engine comes back.
inline CEngine* RunClauseHookNoOp2(CEngine* e, int16_t a1, int16_t a2, char* a3) {
  return g_stageHooks.clauseHookNoOp2 != nullptr ? g_stageHooks.clauseHookNoOp2(e, a1, a2, a3)
                                                 : static_cast<CEngine*>(e);
}
inline void RunInsertInfinitiveTo(CEngine* e, int16_t a1, int16_t a2) {
  RunStageHook(g_stageHooks.insertInfinitiveTo, e, a1, a2);
}
inline void RunTranslateThoseTheOne(CEngine* e, int16_t a1) { RunStageHook(g_stageHooks.translateThoseTheOne, e, a1); }
inline void RunTranslateRelativeThat(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.translateRelativeThat, e, a1);
}
inline void RunSelectPolarityReadings(CEngine* e, int16_t a1, int16_t a2, char a3) {
  RunStageHook(g_stageHooks.selectPolarityReadings, e, a1, a2, a3);
}
// The three positions after the engine are copies, so the rule cannot move the caller's indexes;
// any effect has to show in the engine.
inline void RunTranslateSomeOnlyLater(CEngine* e, int16_t a1, int16_t a2, int16_t a3) {
  RunStageHook(g_stageHooks.translateSomeOnlyLater, e, a1, a2, a3);
}
inline void RunAdjustPersonalAArgument(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.adjustPersonalAArgument, e, a1);
}
inline void RunInsertComplementArticle(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.insertComplementArticle, e, a1);
}
inline void RunTranslateNotEvenNeither(CEngine* e, int16_t a1, int16_t a2) {
  RunStageHook(g_stageHooks.translateNotEvenNeither, e, a1, a2);
}
inline void RunTranslateSuchAsAlongWith(CEngine* e, int16_t a1, int16_t a2) {
  RunStageHook(g_stageHooks.translateSuchAsAlongWith, e, a1, a2);
}
// Gives the caller no sign of whether anything happened, since the rule returns nothing and a
// missing one is skipped silently. Code that needs to know must compare the engine's state itself.
inline void RunTranslateReflexivePronoun(CEngine* e, int16_t a1, int16_t a2) {
  RunStageHook(g_stageHooks.translateReflexivePronoun, e, a1, a2);
}
inline void RunTranslatePossessivePronoun(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.translatePossessivePronoun, e, a1);
}
inline void RunTranslateSubjectSlotPronoun(CEngine* e, int16_t a1, int16_t a2) {
  RunStageHook(g_stageHooks.translateSubjectSlotPronoun, e, a1, a2);
}
// Passes two numbers and no char, unlike RunSelectPolarityReadings. Each wrapper reads its own
// entry, so installing one rule does not switch on the other.
inline void RunSelectAdverbPolarityReadings(CEngine* e, int16_t a1, int16_t a2) {
  RunStageHook(g_stageHooks.selectAdverbPolarityReadings, e, a1, a2);
}
// Because a1 is a copy, the caller's index is not adjusted if the rule reorders words. After the
// call, do not assume that the same word still stands at that position.
inline void RunMoveObjectPronounIntoVerbGroup(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.moveObjectPronounIntoVerbGroup, e, a1);
}
// The same caution applies here: positions the caller saved before the call may no longer match if
// the installed rule moves or adds words.
inline void RunMoveParticleAndPunctuateInfinitives(CEngine* e, int16_t a1) {
  RunStageHook(g_stageHooks.moveParticleAndPunctuateInfinitives, e, a1);
}

}  // namespace es_en
