// Rules of later stages that earlier stages run. A stage must not include a
// later one, so it calls these rules through the hooks below; the driver sets
// them once at Initialize (InstallStageHooks, engine/core/driver_phases.h).
// A null hook does nothing (a search answers -1 or an empty record), which is
// what a stage's own tests see unless they set a hook themselves.
#pragma once

#include <cstdint>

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
};

// Set by the driver before the first engine translates.
inline SeStageHooks g_stageHooks;

// hook(args...) when the hook is set; nothing otherwise.
template <typename... Params, typename... Args>
inline void RunStageHook(void (*hook)(Params...), Args&&... args) {
  if (hook != nullptr) hook(static_cast<Args&&>(args)...);
}

}  // namespace es_en
