// Rules of later stages that earlier stages run. A stage must not include a
// later one, so it calls these rules through the hooks below; the driver sets
// them once at Initialize (InstallStageHooks, engine/core/driver_phases.h).
// A null hook does nothing (a search answers -1 or an empty record), which is
// what a stage's own tests see unless they set a hook themselves.
#pragma once

#include <cstdint>

#include "engine/core/features.h"

namespace es_en {

class CEngine;
class CWord;
struct PrepositionalFrame;

struct SeStageHooks {
  // Valency: the verb left of a clause start that the clause depends on.
  int16_t (*findGoverningVerbBefore)(CEngine* engine, int16_t end) = nullptr;
  // Valency: the government of the clause a subordinator opens after pos.
  void (*findClauseGovernment)(CEngine* engine, PrepositionalFrame* out, int16_t pos, char cls,
                               int16_t level) = nullptr;
  // Transfer: the noun-group completion's clitic move and de-compounds.
  void (*moveCliticBeforeGroup)(CEngine* engine, int16_t& position, int16_t groupStart) = nullptr;
  void (*joinDeCompoundNoun)(CEngine* engine, int16_t& g, int16_t& end) = nullptr;
  // English synthesis.
  void (*translateWouldLike)(CEngine* engine, int16_t pos) = nullptr;
  void (*chooseEnglishPreposition)(CEngine* engine, CWord* word, char code) = nullptr;
  void (*translateDirectionPreposition)(CEngine* engine, int16_t pos, int16_t value, int16_t code) = nullptr;
  void (*translateBorn)(CEngine* engine, int16_t pos, int16_t k) = nullptr;
  void (*translateNegatedCoordination)(CEngine* engine, int16_t k, int16_t position) = nullptr;
  void (*translateNotAtPredicate)(CEngine* engine, int16_t k) = nullptr;
  void (*silenceInfinitiveSubject)(CEngine* engine, int16_t k, int16_t a, int16_t h) = nullptr;
  void (*translateEvenAndInfinitiveLead)(CEngine* engine, int16_t k) = nullptr;
  CEngine* (*phraseHook)(CEngine* engine) = nullptr;
  // Rules the clause-stage settling of a pronoun-or-subordinator word
  // (automata/clause_homonyms_*.cpp) runs: the clause bounds, subject and
  // nominal searches and the clause synthesis.
  int16_t (*delimitSubClause)(CEngine* engine, int16_t k, int16_t mode) = nullptr;
  void (*findClauseSubject)(CEngine* engine, int16_t k) = nullptr;
  int16_t (*findNominalBefore)(CEngine* engine, int16_t p) = nullptr;
  void (*synthesizeClause)(CEngine* engine, int16_t k, char mode) = nullptr;
  // Verb-group rules the clock-time rules of the lexical stage run.
  void (*translateObligationModal)(CEngine* engine, int16_t* position) = nullptr;
  void (*setConditionalForm)(CEngine* engine, int16_t position) = nullptr;
  // Synthesis rules the transfer and the valency predicate split run.
  void (*orderClauseArguments)(CEngine* engine, int16_t k) = nullptr;
  void (*translateTemporalClauseConjunction)(CEngine* engine, int16_t k) = nullptr;
  // Rules the clause-level passes run: the shared verb form and the nominal
  // before a predicate (valency), the level's argument slots (transfer), the
  // adverb placement and the focus phrases (synthesis).
  int16_t (*shareVerbForm)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  void (*fillClauseLevelSlots)(CEngine* engine, int16_t k) = nullptr;
  int16_t (*findNominalBeforePredicate)(CEngine* engine, int16_t k) = nullptr;
  void (*placeAdverbsAndModals)(CEngine* engine, int16_t k) = nullptr;
  int16_t (*translateFocusPhrases)(CEngine* engine, int16_t k, int16_t p, int16_t a, int16_t q) = nullptr;
  // Valency tests the agreement tests, the verb-group automata, the clause
  // analysis and the lexical rules run.
  int16_t (*canBeSubjectOfVerbAt)(CEngine* engine, int16_t position, CWord* verb) = nullptr;
  int16_t (*isCoordinatedPair)(CEngine* engine, int16_t pos) = nullptr;
  int16_t (*canHeadNounGroup)(CEngine* engine, CWord* word) = nullptr;
  int16_t (*canMatchValencyFrame)(CEngine* engine, int16_t pos, char cls, int16_t argPos) = nullptr;
  int16_t (*matchValencySlots)(CEngine* engine, ValencySlot* frame, int16_t j, int16_t p, char c, CWord* preposition,
                               CWord* argument, int16_t k) = nullptr;
  // Group-automata rules the lexical rules run: government frames and degrees.
  void (*getGovernment)(CEngine* engine, GovernmentFrame* out, CWord* word, char cls, int16_t prep,
                        int16_t letterFlag) = nullptr;
  void (*getGovernmentAt)(CEngine* engine, GovernmentFrame* out, int16_t pos, char cls, int16_t prep,
                          int16_t letterFlag) = nullptr;
  void (*setComparisonDegree)(CEngine* engine, int16_t pos, int16_t degree) = nullptr;
  // Synthesis rules the transfer's noun-group and comparison rules run last.
  void (*translateNameOldOf)(CEngine* engine, int16_t k) = nullptr;
  void (*promoteMarkedObjectToSubject)(CEngine* engine, int16_t k) = nullptr;
  // The imperative synthesis the clause structure runs on an opener's level.
  void (*synthesizeImperative)(CEngine* engine, int16_t level, char mode) = nullptr;
};

// Set by the driver before the first engine translates.
inline SeStageHooks g_stageHooks;

// hook(args...) when the hook is set; nothing otherwise.
template <typename... Params, typename... Args>
inline void RunStageHook(void (*hook)(Params...), Args&&... args) {
  if (hook != nullptr) hook(static_cast<Args&&>(args)...);
}

// The callers of the rules above in the earlier stages. An unset hook answers
// what the caller takes for "the rule does not apply": 0, -1, an empty frame.
inline int16_t RunShareVerbForm(CEngine* e, int16_t a, int16_t b) {
  return g_stageHooks.shareVerbForm != nullptr ? g_stageHooks.shareVerbForm(e, a, b) : static_cast<int16_t>(0);
}
inline void RunFillClauseLevelSlots(CEngine* e, int16_t k) { RunStageHook(g_stageHooks.fillClauseLevelSlots, e, k); }
inline int16_t RunFindNominalBeforePredicate(CEngine* e, int16_t k) {
  return g_stageHooks.findNominalBeforePredicate != nullptr ? g_stageHooks.findNominalBeforePredicate(e, k)
                                                             : static_cast<int16_t>(-1);
}
inline void RunPlaceAdverbsAndModals(CEngine* e, int16_t k) { RunStageHook(g_stageHooks.placeAdverbsAndModals, e, k); }
inline int16_t RunTranslateFocusPhrases(CEngine* e, int16_t k, int16_t p, int16_t a, int16_t q) {
  return g_stageHooks.translateFocusPhrases != nullptr ? g_stageHooks.translateFocusPhrases(e, k, p, a, q)
                                                        : static_cast<int16_t>(-1);
}
inline int16_t RunCanBeSubjectOfVerbAt(CEngine* e, int16_t position, CWord* verb) {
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
  return g_stageHooks.matchValencySlots != nullptr
             ? g_stageHooks.matchValencySlots(e, frame, j, p, c, preposition, argument, k)
             : static_cast<int16_t>(0);
}
inline void RunGetGovernment(CEngine* e, GovernmentFrame* out, CWord* word, char cls, int16_t prep,
                             int16_t letterFlag) {
  if (g_stageHooks.getGovernment != nullptr)
    g_stageHooks.getGovernment(e, out, word, cls, prep, letterFlag);
  else if (out != nullptr)
    *out = GovernmentFrame{};
}
inline void RunGetGovernmentAt(CEngine* e, GovernmentFrame* out, int16_t pos, char cls, int16_t prep,
                               int16_t letterFlag) {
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

}  // namespace es_en
