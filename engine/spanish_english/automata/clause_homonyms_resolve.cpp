// ResolvePosInClause: the evidence steps in their order, then the decision
// and the transfer's rule for a word left with one class.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/automata/clause_homonyms_evidence.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// The re-analyses build clause frames, and the clause synthesis settles the
// opener it finds by calling back here: a nested call would settle a word on
// half-built frames and could recurse without end, so it does nothing.
class CResolvingGuard {
 public:
  explicit CResolvingGuard(CEngine* e) : e_(e) { e_->resolvingPos = 1; }
  ~CResolvingGuard() { e_->resolvingPos = 0; }
  CResolvingGuard(const CResolvingGuard&) = delete;
  CResolvingGuard& operator=(const CResolvingGuard&) = delete;

 private:
  CEngine* e_;
};

void Apply(CEngine* e, int16_t p, const PosAction& action) {
  CWord* word = GetWordAt(e, p);
  if (action.kind == PosActionKind::kKeep) WordKeepClassReading(e, word, action.cls);
  else if (action.kind == PosActionKind::kDrop) WordDropClassReading(e, word, action.cls);
}

// A relative pronoun needs an antecedent: a plain "que" with nothing but
// marks before it in the sentence opens a clause ("Que venga Juan.": let
// Juan come), and its pronoun reading goes before any evidence is weighed.
// A "que" that took in its "lo" (code 19 'L': what) is its own antecedent.
bool RelativeWithoutAntecedent(CEngine* e, int16_t p) {
  CWord* word = GetWordAt(e, p);
  if (WordHasCode(e, word, 'j', 3, 'e') == 0 || WordHasCode(e, word, 'm', 3, 'q') == 0) return false;
  const int16_t code19 = GetCodeAt(e, p, 19);
  if (code19 != ' ' && code19 != 0) return false;
  for (int16_t i = 0; i < p; ++i) {
    const char letter = GetClassLetterAt(e, i);
    if (letter >= 'a' && letter <= 'z') return false;
  }
  return true;
}

}  // namespace

ClauseClassSums CollectClauseEvidence(CEngine* engine, int16_t p) {
  clausepos::CEvidence evidence(engine, p);
  clausepos::RunStructureSteps(evidence);
  clausepos::RunNeighbourSteps(evidence);
  clausepos::RunSubjectSteps(evidence);
  return evidence.sums;
}

void ResolvePosInClause(CEngine* engine, int16_t p) {
  if (engine == nullptr || engine->sentence == nullptr || engine->resolvingPos != 0 || IsValidPosition(engine, p) == 0)
    return;
  CResolvingGuard guard(engine);
  if (RelativeWithoutAntecedent(engine, p)) {
    WordDropClassReading(engine, GetWordAt(engine, p), 'm');
  } else {
    const ClauseClassSums sums = CollectClauseEvidence(engine, p);
    Apply(engine, p, DecideClauseClass(sums));
  }
  if (HasSingleClassAt(engine, p) != 0) RunApplyResolvedWordRule(engine, p);
}

}  // namespace es_en
