// The clause driver: one clause through the analysis passes, sub-clause by
// sub-clause to the synthesis. The order of the calls matters: later passes
// read what earlier ones stored in the clause store.
#include <algorithm>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/clause_drivers.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

void ResetClauseStore(CEngine* e) {
  e->nestingDepth = 0;
  ResetClauseFrame(e, 0, -1);
  for (int k = 0; k < CLAUSE_LEVELS; ++k) {
    e->clauseStart[k] = e->clauseEnd[k] = e->predicate[k] = -1;
    e->candidateGroup[k].word = -1;
  }
  for (SubClauseEntry& entry : e->subClauses) entry.verb = -1;
  e->clauseStart[0] = e->sentenceClauseStart;
  e->clauseEnd[0] = e->sentenceClauseEnd;
}

// Entries from the last down to 1, each analysed once; a pass that does not
// step back is stepped back here, so the loop always ends.
void AnalyzeSubClausesBackwards(CEngine* e) {
  e->subClauseCur = e->subClauseLast;
  while (e->subClauseCur > 0) {
    const int16_t before = e->subClauseCur;
    AnalyzeSubClause(e);
    if (e->subClauseCur >= before) e->subClauseCur = I16(before - 1);
  }
}

// Commas, conjunctions 'y' and 'o' and dashes that open no bracket do not
// start a sub-clause; the skip stays inside the clause.
bool IsLeadingSeparator(CEngine* e, int16_t p) {
  const char letter = GetClassLetterAt(e, p);
  if (letter == ',') return true;
  if (letter == '-') return GetCodeAt(e, p, 2) != '(';
  const int16_t conjunction = GetConjunctionCode3At(e, p);
  return conjunction == 'y' || conjunction == 'o';
}

// Step 4.9: the sub-clauses of the table in text order; b moves behind each.
void SynthesizeSubClauses(CEngine* e, int16_t& b) {
  e->subClauseCur = 0;
  while (e->subClauseCur <= e->subClauseLast && b <= e->sentenceClauseEnd) {
    int16_t start = b;
    while (start < e->sentenceClauseEnd && IsLeadingSeparator(e, start)) ++start;
    e->clauseStart[0] = start;
    ResetClauseFrame(e, 0, e->subClauseCur);
    // An end before the start would never move b on.
    e->clauseEnd[0] = std::max(DelimitSubClause(e, 0, -1), start);
    if (IsValidPosition(e, e->predicate[0]) && e->predicate[0] > e->clauseEnd[0]) {
      e->predicate[0] = -1;  // the words before the verb go alone; the entry comes again
      --e->subClauseCur;
    }
    TranslateCoordination(e, 0);
    if (IsValidPosition(e, e->predicate[0])) FindClauseSubject(e, 0);
    RunSynthesizeClause(e, 0, 0);
    b = I16(std::max<int>(e->clauseEnd[0] + 1, b + 1));
    ++e->subClauseCur;
    if (e->subClauseLast == -1) break;
  }
}

// One pass over the rest b..sentenceClauseEnd; false when the clause is done.
bool RunClausePass(CEngine* e, int16_t& b) {
  const int16_t end = e->sentenceClauseEnd;
  CollectSubClauses(e, b, end);
  for (e->subClauseCur = 0; e->subClauseCur <= e->subClauseLast; ++e->subClauseCur) RecognizePhraseAtClauseVerb(e);
  CollectFiniteSubClauses(e, b, e->sentenceClauseEnd);
  TranslateTimeAdverbials(e);
  RunPhraseRules(e);
  CollectFiniteSubClauses(e, b, e->sentenceClauseEnd);
  AnalyzeSubClausesBackwards(e);
  e->clauseStart[0] = b;
  e->clauseEnd[0] = e->sentenceClauseEnd;
  ResetClauseFrame(e, 0, -1);
  AnalyzeClauseStructure(e);
  e->clauseStart[1] = e->clauseEnd[1] = -1;
  e->clauseStart[0] = std::min(b, e->sentenceClauseEnd);
  if (e->subClauseLast == -1) {  // no finite verb: the rest is one clause
    ResetClauseFrame(e, 0, -1);
    e->clauseEnd[0] = e->sentenceClauseEnd;
    TranslateCoordination(e, 0);
    RunSynthesizeClause(e, 0, 0);
    return false;
  }
  SynthesizeSubClauses(e, b);
  return b <= e->sentenceClauseEnd;
}

}  // namespace

void ProcessClause(CEngine* e) {
  if (e == nullptr || e->sentence == nullptr) return;
  ResetClauseStore(e);
  e->clauseCounter = 0;  // clauses synthesised in this sentence clause
  TranslateFixedExpressions(e);
  RecognizePhrasesInClause(e);
  int16_t b = e->sentenceClauseStart;
  if (b <= e->sentenceClauseEnd)
    while (RunClausePass(e, b)) {
    }
  RunFinishEnglishSentence(e);
}

}  // namespace es_en
