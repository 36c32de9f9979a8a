// Where a level whose predicate is an infinitive or a gerund begins: at the
// preposition that introduces it, the first of a row of clitics, the word
// after a separator, or the verb itself. A particle of code 3 'i' before the
// verb group is folded into the next word on the way, and the predicate is
// marked with verb code 417 'i'; the fold stays whatever start is chosen.
#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace clause_levels {

namespace {

bool IsInfinitive(CEngine* e, int p) { CWord* w = FirstAlt(e, p); return w != nullptr && WordIsInfinitive(e, w) != 0; }
bool IsGerund(CEngine* e, int p) { CWord* w = FirstAlt(e, p); return w != nullptr && WordIsGerund(e, w) != 0; }
bool ParticleI(CEngine* e, int p) { return Valid(e, p) && GetParticleCode3At(e, I16(p)) == 'i'; }
bool Code19I(CEngine* e, int p) { return Valid(e, p) && GetCodeOfClassAt(e, I16(p), 'm', 19) == 'I'; }
bool CliticRowPronoun(CEngine* e, int p) {
  return Valid(e, p) && Role(e, p) != 'S' && (HasPronounCode3(e, p, 'J') || HasPronounCode3(e, p, 'K') || HasPronounCode3(e, p, 'L'));
}

void MarkPredicate(CEngine* e, int k) { SetCodeOfClassAt(e, e->predicate[k], 'v', 417, 'i'); }

// The particle at q goes into the word at q + 1: spans merged, q deleted
// (every stored position shifts), the predicate marked.
void FoldParticle(CEngine* e, int k, int q) {
  e->wordInfo.MergeSpans(GetWordIdAt(e, I16(q)), GetWordIdAt(e, I16(q + 1)));
  DeleteWordAt(e, I16(q));
  MarkPredicate(e, k);
}

// Group 2 rule 1: the first pronoun of a separator-joined clitic row.
int CliticRowStart(CEngine* e, int predicate) {
  if (!CliticRowPronoun(e, predicate - 1)) return kPass;
  int s = predicate - 1;
  while (CliticRowPronoun(e, s - 2) && IsSeparator(e, s - 1)) s -= 2;
  return s;
}

// Steps 2 and 3 of group 2 (and group 3): a governed non-finite verb with no
// clause opener before it starts at the preposition before its pronouns, or
// is not opened when its governor lies before the previous verb.
int GovernedStart(CEngine* e, int k) {
  const int predicate = e->predicate[k];
  for (int p = predicate - 1; p >= e->clauseStart[k]; --p)
    if (IsOpener(e, p)) return kPass;
  const int g = RunTestValencyFrameAt(e, I16(predicate), I16(k));
  if (!Valid(e, g)) return kPass;
  const int cur = e->subClauseCur;
  if (cur >= 1 && g < e->subClauses[cur - 1].verb) return kRefuse;
  int s = predicate;
  while (IsPronoun(e, s - 1)) --s;
  return IsPreposition(e, s - 1) ? s - 1 : s;
}

// One step of the scan before the predicate: a start, kPass to go on, or
// kRefuse to leave the scan. *s may move (a fold, a passed phrase).
int ScanStep(CEngine* e, int k, int* s, bool infinitive) {
  const int predicate = e->predicate[k];
  int p = *s;
  if (IsPreposition(e, p)) {
    if (ParticleI(e, p - 1)) {
      FoldParticle(e, k, p - 1);
      p -= 1;
    }
    if (infinitive && IsAdverb(e, p - 1) && !IsVerb(e, p - 2)) p -= 1;
    return p;
  }
  if (IsOpener(e, p)) return kRefuse;
  if (infinitive) {
    if (HasStarGovernmentFlag2At(e, I16(predicate)) != 0 && subject_terms::PronounCode4In(e, p, "beied")) return kPass;
    if (Code19I(e, p)) return kPass;
    if (IsComma(e, p) && IsWordInClause(e, I16(p - 4), I16(k)) != 0 && Valid(e, p - 4) && IsNoun(e, p - 1) &&
        IsPreposition(e, p - 2) && IsComma(e, p - 3)) {
      *s = p - 3;  // the loop steps on to p - 4
      return kPass;
    }
  }
  if (FindChar(Cls(e, p), "//-,c|") != 0) return p + 1;
  if (ParticleI(e, p)) {
    FoldParticle(e, k, p);
    return p;
  }
  if (FirstAltCode417i(e, predicate)) {
    MarkPredicate(e, k);
    return predicate;
  }
  if (Opens(e, p) && IsQuoteMark(e, Cls(e, p)) != 0) return kPass;
  return IsAdverb(e, p) ? kPass : kRefuse;
}

// The scan and its closing step (group 2 steps 4 and 5, group 3 steps 3, 4).
int ScanBeforeVerb(CEngine* e, int k, bool infinitive) {
  int s = e->predicate[k] - 1;
  for (; s >= e->clauseStart[k] && Valid(e, s); --s) {
    const int step = ScanStep(e, k, &s, infinitive);
    if (step == kRefuse) break;
    if (step != kPass) return step;
  }
  if (IsOpener(e, s) && e->subClauseCur >= e->subClauseLast) return kPass;
  s = e->predicate[k];
  while (s > e->clauseStart[k] && Code19I(e, s - 1)) --s;
  return s;
}

int InfinitiveGroup(CEngine* e, int k) {
  const int row = CliticRowStart(e, e->predicate[k]);
  if (row != kPass) return row;
  const int governed = GovernedStart(e, k);
  if (governed != kPass) return governed;
  return ScanBeforeVerb(e, k, true);
}

int GerundGroup(CEngine* e, int k) {
  const int predicate = e->predicate[k];
  if (IsWordInClause(e, I16(predicate - 1), I16(k)) != 0 && IsComma(e, predicate - 1)) return predicate;
  const int governed = GovernedStart(e, k);
  if (governed != kPass) return governed;
  return ScanBeforeVerb(e, k, false);
}

}  // namespace

int NonFiniteGroups(CEngine* e, int k) {
  const int predicate = e->predicate[k];
  if (!Valid(e, predicate)) return kPass;
  if (IsInfinitive(e, predicate)) {
    const int start = InfinitiveGroup(e, k);
    if (start != kPass) return start;
  }
  if (IsGerund(e, e->predicate[k]) && Role(e, e->predicate[k]) != 'S') return GerundGroup(e, k);
  return kPass;
}

}  // namespace clause_levels

}  // namespace es_en
