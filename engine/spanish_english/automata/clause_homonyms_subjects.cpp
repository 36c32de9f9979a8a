// Steps 23 to 27 of the clause-stage settling: the subjects and objects the
// clause analysis found for levels 0 and 1. Their weights count two or three
// times.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms_evidence.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace clausepos {
namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

// 23's first test: level 0's subject does not rule the government out.
bool SubjectLeavesGovernment(const CEvidence& c) {
  CEngine* e = c.e;
  const int16_t subject = GetSubjectWord(e, 0, -1), object = GetObjectWord(e, 0, -1);
  const bool hasObject = HasObject(e, 0, -1) != 0;
  // The government is ruled out only when every test fails together: no preposition letter in r1,
  // an object present, and a pronoun subject left of the predicate that agrees with that object.
  return c.r1.prepLetter != 0 || !hasObject || subject >= c.Predicate0() || !c.Is(subject, 'm') ||
         AgreeAnyClassAt(e, subject, object, 0) == 0;
}

// 23's second test: the government stands without an object slot or before an infinitive.
bool GovernmentStands(const CEvidence& c) {
  CEngine* e = c.e;
  const int16_t subject = GetSubjectWord(e, 0, -1);
  // With no object in level 0, an 'a' right before the subject still blocks this test; a missing
  // subject, or a word before it outside level 0, does not.
  const bool noAObject = HasObject(e, 0, -1) == 0 && (HasSubject(e, 0, -1) == 0 || !c.InLevel(subject - 1, 0) ||
                                                      c.Code(subject - 1, 'p', 3) != 'a');
  // The bound keeps the look-ahead inside the sentence clause: with clauseEnd[1] at 7 and the
  // sentence clause ending at 9, word 8 is tested for an infinitive.
  const bool beforeInfinitive = e->clauseEnd[1] < e->sentenceClauseEnd && c.Is(e->clauseEnd[1] + 1, 'i');
  return c.r1.primary == 0 || noAObject || beforeInfinitive;
}

void GovernedWithSubject(CEvidence& c) {  // 23
  // This step only strengthens pronoun evidence already gathered. It needs the r1 of step 4 with a
  // non-zero mask, the same condition under which step 5 favoured the subordinator, so it works as
  // a counterweight.
  if (c.sums.pronounFor == 0 || !c.Exists(c.a) || c.r1.argumentMask == 0 || c.r1.flagP != 0) return;
  if (HasSubject(c.e, 0, -1) == 0 || !SubjectLeavesGovernment(c) || !GovernmentStands(c)) return;
  c.AgainstSubordinator(25, 2);
  c.ForPronoun(29, 2);
}

void SubjectOfLevelOne(CEvidence& c) {  // 24
  CEngine* e = c.e;
  const int16_t v1 = c.V1();
  if (c.Is(c.p - 1, 'p') || !c.Exists(v1) || c.levelGoverned) return;
  RunFindClauseSubject(e, 1);
  // The candidate is kept from before the synthesis, which may replace it. The case against the
  // pronoun needs P to be neither this word nor the one read afterwards.
  const int16_t j = e->candidateGroup[1].word;
  RunSynthesizeClause(e, 1, 'X');
  const bool subject = IsSubjectWord(e, 1, c.p, -1) != 0;
  const bool flag4 = HasGovernmentFlag4At(e, v1) != 0;
  const int16_t candidate = e->candidateGroup[1].word;  // read anew
  // The order matters: a subject P without flag 4 takes the double weight even when code 19 is
  // 'T'. The last branch is left for 'T' words that are a subject with flag 4 or the current
  // candidate. If P was only the earlier candidate, nothing is added.
  if (subject && !flag4) {
    c.AgainstSubordinator(26, 2);
    c.ForPronoun(30, 2);
  } else if (!subject && c.p != candidate && j != c.p && c.p != e->selectedValencyB[1].argumentPos) {
    c.AgainstPronoun(32);
    c.ForSubordinator(29);
  } else if (c.code19 == 'T' && (subject || c.p == candidate)) {
    c.AgainstSubordinator(28);
    c.ForPronoun(33);
  }
}

void FiniteVerbBefore(CEvidence& c) {  // 25
  const int q = c.p - 1;
  // A reading 'e' or 'g' beside 'v' cancels this, as does a code 19 other than blank.
  if (c.Is(q, 'v') && !c.Is(q, 'e') && !c.Is(q, 'g') && c.code19 == ' ') {
    c.AgainstPronoun(33);
    c.ForSubordinator(30);
  }
}

void SubjectAfterNoun(CEvidence& c) {  // 26
  const int p = c.p;
  const int16_t v1 = c.V1();
  if (!c.Exists(p + 2) || !c.Only(p + 1, 'n') || !c.Exists(v1) || c.Is(p - 1, 'p')) return;
  // The noun at P+1 counts for the subordinator only if the word after it fails as a level-1
  // subject and is not a pronoun complement that V1 governs with 'A'.
  if (TestNominalSubjectFit(c.e, I16(p + 2), 1) != 0) return;
  if (IsPronounComplement(c.e, I16(p + 2), 1) != 0 && HasVerbGovernmentAt(c.e, v1, 'A', 2, -1) != 0) return;
  c.AgainstPronoun(34);
  c.ForSubordinator(31);
}

void AntecedentAsCandidate(CEvidence& c) {  // 27
  CEngine* e = c.e;
  const int16_t v0 = c.Predicate0(), candidate = e->candidateGroup[0].word;
  // Either verb code, 13 or 131, may carry the 'o' or 'z'.
  if (!c.Exists(v0) || !(c.SomeCodeIn(v0, 'v', 13, "oz") || c.SomeCodeIn(v0, 'v', 131, "oz"))) return;
  // The candidate must be the very word step 21 stored. With no subordinator evidence so far the
  // step has nothing to settle and ends.
  if (!c.Exists(candidate) || candidate != c.antecedent || c.sums.subordinatorFor == 0) return;
  if (c.SomeCodeIn(c.antecedent, 'n', kPosSemanticClass, "apnxy")) {
    c.AgainstPronoun(35);
    c.ForSubordinator(32);
  } else {
    // Outside those semantic classes the pronoun side counts three times, to outweigh the
    // subordinator evidence that the test above requires.
    c.ForPronoun(32, 3);
    c.AgainstSubordinator(27, 3);
  }
}

}  // namespace

// Step 23 reads the level-0 frames and the pronoun sum of the earlier stages; step 24 then
// rebuilds level 1. Step 27 comes last because its test of the subordinator sum includes what
// steps 24 to 26 added.
void RunSubjectSteps(CEvidence& c) {
  GovernedWithSubject(c);
  SubjectOfLevelOne(c);
  FiniteVerbBefore(c);
  SubjectAfterNoun(c);
  AntecedentAsCandidate(c);
}

}  // namespace clausepos

}  // namespace es_en
