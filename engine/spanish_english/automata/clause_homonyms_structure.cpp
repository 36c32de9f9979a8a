// Steps 1 to 12 of the clause-stage settling: the verbs before P, their
// government of P, and the level-1 clause P may open.
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms_evidence.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace clausepos {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

bool NotT(const CEvidence& c) { return c.code19 != 'T'; }

// Step 5's count: "p n" pairs from P-1 down to (not including) D whose noun
// has no n[32] 'q'; a pair moves the walk by two.
int PrepositionNounPairs(const CEvidence& c) {
  int pairs = 0;
  for (int i = c.p - 1; i > c.d;) {
    if (c.Is(i, 'p') && c.Is(i + 1, 'n') && !c.SomeCode(i + 1, 'n', kPosSecondSemantic, 'q')) {
      ++pairs;
      i -= 2;
    } else {
      --i;
    }
  }
  return pairs;
}

// 5. P governed through R1: the evidence for the subordinator, undone after
// a level-1 clause that a subordinator 'e' follows and after more than two
// prepositional groups.
void GovernedByTheVerbBefore(CEvidence& c) {
  c.AgainstPronoun(23);
  c.ForSubordinator(22);
  CEngine* e = c.e;
  if (c.Exists(e->clauseEnd[1] + 1) && c.Code(e->clauseEnd[1] + 1, 'j', 3) == 'e') {
    c.sums.pronounAgainst = 0;
    c.sums.subordinatorFor = 0;
    c.ForPronoun(25);
    c.AgainstSubordinator(22);
  }
  if (c.Is(c.p - 1, 'n') && PrepositionNounPairs(c) > 2) {
    c.sums.pronounAgainst = 0;
    c.sums.subordinatorFor = 0;
  }
  c.reanalysed = false;
}

// 6.3: level 0 re-analysed with the verb d as its predicate.
void ReanalyzeWithVerb(CEvidence& c) {
  CEngine* e = c.e;
  ResetLevelZeroSlots(e);
  const int16_t saved2 = e->subClauseCur;
  if (saved2 > 0) {
    e->subClauseCur = I16(saved2 - 1);
  } else {
    const int16_t entry = FindEntryOfVerb(e, e->predicate[0]);
    if (entry >= 0) e->subClauseCur = entry;
  }
  e->predicate[0] = c.d;
  if (RunApplyClauseLevelRules(e, 0, 0) == 0)
    e->clauseStart[0] = e->subClauseCur < 2 ? e->sentenceClauseStart : I16(EntryVerb(e, e->subClauseCur - 1) + 1);
  RunFindClauseSubject(e, 0);
  RunSynthesizeClause(e, 0, 'X');
  e->subClauseCur = saved2;
  const int16_t verb = EntryVerb(e, saved2);
  if (IsValidPosition(e, verb) != 0 && verb < e->clauseStart[1]) e->predicate[0] = verb;
  else e->predicate[0] = saved2 == 0 ? I16(-1) : EntryVerb(e, saved2 - 1);
  c.reanalysed = true;
}

// 6. The verbs of the clauses before, each further left, until one governs P.
// A search that does not move left ends the walk (it would never end).
void WalkVerbsBefore(CEvidence& c, int16_t cur) {
  CEngine* e = c.e;
  while (NotT(c) && c.Exists(c.d)) {
    if (e->subClauseCur > 0) {
      --e->subClauseCur;
    } else {
      const int16_t entry = FindEntryOfVerb(e, c.d);
      if (entry >= 0) e->subClauseCur = entry;
    }
    const int16_t opener = FindClauseOpenerBefore(e, c.d);
    if (!c.Exists(opener) || opener >= c.d) break;
    const int16_t before = c.d;
    c.d = RunFindNominalBefore(e, opener);
    if (c.Exists(c.d)) ReanalyzeWithVerb(c);
    if (c.Exists(c.d) && RunGetPrepGovernmentResult(e, c.d, 'v', c.p, -1) != 0) {
      c.AgainstPronoun(29);
      c.ForSubordinator(26);
      break;
    }
    if (c.d >= before) break;
  }
  e->subClauseCur = cur;
}

// 9's exception: "de" after a '3' verb two words on, "a" and a time noun.
bool DeAfterTimeNoun(const CEvidence& c) {
  const int v = c.Predicate0();
  return c.Code(c.p - 1, 'p', 3) == 'd' && c.Exists(v) && c.SomeCode(v, 'v', kPosVerbFamily, '3') && v + 4 == c.p &&
         c.Code(v + 1, 'p', 3) == 'a' && (c.SomeCodeIn(v + 2, 'n', 65, "isjhg2e") || c.SomeCode(v + 2, 'n', 65, 0xED));
}

void NounPrepositionBefore(CEvidence& c) {  // 9
  const int p = c.p;
  if (!c.Exists(p - 2) || !c.Is(p - 1, 'p') || !c.Is(p - 2, 'n')) return;
  if (RunGetPrepGovernmentResult(c.e, I16(p - 2), 'n', c.p, -1) != 0 || DeAfterTimeNoun(c)) return;
  c.ForPronoun(24);
  c.AgainstSubordinator(21);
}

void CopulaAfterNoun(CEvidence& c) {  // 11
  const int p = c.p;
  if (!c.Exists(p - 2) || !c.SomeCode(p - 1, 'v', kPosVerbFamily, '2') || !c.Is(p - 2, 'n')) return;
  CWord* first = c.FirstAlternative(p - 2);
  if (first == nullptr || WordGetCodeOfClass(c.e, first, 't', 4) != 'o') return;
  PrepositionalFrame r2{};
  RunFindPrepGovernment(c.e, &r2, I16(p - 2), 'n', c.p, -1);
  if (r2.argumentMask == 0) return;
  c.AgainstPronoun(30);
  c.ForSubordinator(27);
}

void GovernedInLevelOne(CEvidence& c) {  // 12
  CEngine* e = c.e;
  PrepositionalFrame r3{};
  r3.position = -1;
  r3.predicatePosition = -1;
  FindLevelGovernment(e, &r3, 1, c.p);
  const int16_t a0 = e->selectedValencyA[0].argumentPos, b0 = e->selectedValencyB[0].argumentPos;
  c.levelGoverned = c.Exists(r3.position) && !c.InLevel(b0, 0) && (!c.InLevel(a0, 0) || r3.predicatePosition == a0);
  if (!c.levelGoverned) return;
  c.AgainstPronoun(31);
  c.ForSubordinator(28);
}

}  // namespace

void RunStructureSteps(CEvidence& c) {
  CEngine* e = c.e;
  const int p = c.p;
  c.d = RunFindNominalBefore(e, c.p);  // 1
  if (c.Exists(c.d)) {
    ResetLevelZeroSlots(e);
    ReanalyzeLevelZero(e, true);
  }
  if (NotT(c) && RunHasPrepGovernor(e, c.p) != 0) {  // 2
    c.AgainstPronoun(25);
    c.ForSubordinator(20);
  }
  if (c.OneClass(p - 1) && c.SomeCode(p - 1, 'a', 31, 'q')) {  // 3
    c.AgainstPronoun(26);
    c.ForSubordinator(21);
  }
  std::memset(&c.r1, 0, sizeof c.r1);  // 4
  if (NotT(c) && c.Exists(c.d)) RunFindPrepGovernment(e, &c.r1, c.d, 'v', c.p, -1);
  const int16_t cur = e->subClauseCur;
  if (c.Exists(c.d) && c.r1.argumentMask != 0) GovernedByTheVerbBefore(c);  // 5
  else WalkVerbsBefore(c, cur);                                            // 6
  c.a = RunFindNominalBefore(e, c.p);  // 7
  if (c.Exists(c.a) && c.reanalysed) {
    ResetLevelZeroSlots(e);
    ReanalyzeLevelZero(e, false);
  }
  const int16_t v1 = c.V1();  // 8
  if (p == e->clauseStart[1] && c.Is(p + 1, 'n') && (!c.Exists(v1) || !c.Star(v1))) {
    c.AgainstPronoun(27);
    c.ForSubordinator(25);
  }
  NounPrepositionBefore(c);  // 9
  if (c.Exists(p - 1) && !c.Is(p - 1, 'n') && c.LastAlternativeMarked(p - 1, "qj", "qj")) {  // 10
    c.AgainstPronoun(28);
    c.ForSubordinator(24);
  }
  CopulaAfterNoun(c);     // 11
  GovernedInLevelOne(c);  // 12
}

}  // namespace clausepos

}  // namespace es_en
