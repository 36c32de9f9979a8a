// Steps 13 to 22 of the clause-stage settling: the words around P, the
// subject before it and the antecedent of a relative.
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms_evidence.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace clausepos {
namespace {

// A letter of set; 0 (no reading) never is.
bool In(int letter, const char* set) { return letter != 0 && std::strchr(set, letter) != nullptr; }

// The reading that steps 14 to 19 weigh: P can be the pronoun whose code 3 is 'q'. Steps that test
// it first leave other words unscored.
bool RelativePronoun(const CEvidence& c) { return c.SomeCode(c.p, 'm', 3, 'q'); }

// With no verb V1 there is nothing for a subject to belong to, so the step adds nothing.
void SubjectBefore(CEvidence& c) {  // 13
  const int16_t v1 = c.V1();
  if (!c.Exists(v1)) return;
  const int16_t i = c.Step13Subject();
  // The pronoun directly before P is tried only when step 13's subject does not fit V1, so
  // evidence 20 and 21 never count together.
  if (c.CanBeSubjectOf(i, v1)) c.ForPronoun(20);
  else if (c.Is(c.p - 1, 'm') && c.CanBeSubjectOf(c.p - 1, v1)) c.ForPronoun(21);
  // These add to what the fit gave: a subject that exists and fits a V1 of verb family '1' brings
  // pronoun evidence 20, 26 and 23, while one that merely exists brings 23 alone.
  if (c.Exists(i) && c.SomeCode(v1, 'v', kPosVerbFamily, '1')) {
    c.ForPronoun(26);
    c.AgainstSubordinator(23);
  }
  if (c.Exists(i)) c.ForPronoun(23);
}

void RelativeAfterPreposition(CEvidence& c) {  // 14, 15
  const int p = c.p;
  if (!RelativePronoun(c)) return;
  if (c.Exists(p - 2) && c.Only(p - 2, 'p') && c.Is(p - 1, 't') && c.Agrees(p - 1, 't', p, 'm')) c.ForPronoun(22);
  // Independent of the test above: after "p t P" with an agreeing article only 22 can apply, after
  // "p P" only 28, unless the word before P has both readings.
  if (c.InLevel(p - 1, 1) && c.Is(p - 1, 'p')) c.ForPronoun(28);
}

void RelativeWithoutVerb(CEvidence& c) {  // 16
  CEngine* e = c.e;
  if (!RelativePronoun(c) || !c.Exists(c.p - 1) || c.NounLeft(c.p) < 0 || c.Exists(c.V1())) return;
  // Without a V1 the length of the level-1 clause decides: when it starts and ends on the same
  // word the pronoun gains, and a longer clause that still has no verb speaks against it.
  if (e->clauseEnd[1] == e->clauseStart[1]) c.ForPronoun(31);
  else c.AgainstPronoun(20);
}

void NounAfter(CEvidence& c) {  // 17, 18
  const int p = c.p;
  const int16_t v1 = c.V1();
  // A V1 that passes Star, or a preposition before P, explains the bare noun after P, so either
  // one cancels this evidence.
  if (c.Only(p + 1, 'n') && !(c.Exists(v1) && c.Star(v1)) && !c.Is(p - 1, 'p')) c.AgainstPronoun(21);
  if (RelativePronoun(c) && c.SomeCode(p + 1, 'm', 3, 'q')) c.AgainstPronoun(22);
}

void DegreeBefore(CEvidence& c) {  // 19
  const int p = c.p;
  if (!RelativePronoun(c)) return;
  // The word two back must have a single class and an adverb code 3 of m, h or j. The word between
  // may be an adjective, or the degree word itself an adverb.
  const bool degreeWord = c.Exists(p - 2) && c.OneClass(p - 2) && (c.Is(p - 1, 'a') || c.Is(p - 2, 'd')) &&
                          In(c.Code(p - 2, 'd', 3), "mhj");
  const bool markedModifier = c.SomeCodeIn(p - 1, 'a', 31, "qj") || c.SomeCodeIn(p - 1, 'd', 5, "qj");
  if (degreeWord || markedModifier) c.AgainstPronoun(24);
}

void BetweenAdjectives(CEvidence& c) {  // 20
  const int p = c.p;
  if (c.Code(p, 'j', 3) == 'e' && c.Is(p + 1, 'a') && c.Is(p - 1, 'a') && c.Agrees(p - 1, 'a', p + 1, 'a'))
    c.ForSubordinator(24);
}

// E of step 21: the word before P over commas and conjunctions, else the noun
// ending before it; after "X ," the second choice of step 13.
int16_t Antecedent(const CEvidence& c) {
  // Two ways to the antecedent. For "X , P" with X a noun or pronoun, SecondChoice answers.
  // Otherwise the walk starts at P-1: with P at 6, a conjunction at 5, a comma at 4 and a pronoun
  // at 3, e goes 5, 4, 3 and stops there. If 3 were no pronoun, NounLeft(4) would look for the
  // noun instead.
  const int p = c.p;
  if (c.Exists(p - 2) && c.Mark(p - 1) == ',' && c.PronounOrNoun(p - 2)) return c.SecondChoice();
  int e = p - 1;
  while (c.Exists(e - 1) && (c.Mark(e) == ',' || c.Is(e, 'c'))) --e;
  if (!c.Exists(e) || !c.Is(e, 'm')) e = c.NounLeft(e + 1);
  return static_cast<int16_t>(e);
}

// "..., p n , n" after P: an apposition follows.
bool AppositionAfter(const CEvidence& c) {
  const int p = c.p;
  // P+5 is checked first because the pattern reaches that far; a shorter sentence cannot match.
  return c.Exists(p + 5) && c.Mark(p + 1) == ',' && c.Is(p + 2, 'p') && c.Is(p + 3, 'n') && c.Mark(p + 4) == ',' &&
         c.Is(p + 5, 'n');
}

void RelativeOfAntecedent(CEvidence& c) {  // 21
  const int n = c.NounRight(c.p);
  // Stored before any of the returns below, since step 27 compares it with level 0's candidate
  // even when this step adds no evidence.
  c.antecedent = Antecedent(c);
  const int16_t e = c.antecedent;
  if (!c.Exists(e) || c.Code(c.p, 'j', 3) != 'e' || !c.OneClass(e) || n >= 0 || AppositionAfter(c)) return;
  if (c.LastAlternativeMarked(e, "q", nullptr)) return;
  // When the verb found in step 7 governs P, the subordinator reading has its own support and is
  // not weakened.
  if (c.Exists(c.a) && RunGetPrepGovernmentResult(c.e, c.a, 'v', c.p, -1) != 0) return;
  c.AgainstSubordinator(20);
}

void AnimateSubjectAfterVerb(CEvidence& c) {  // 22
  const int p = c.p;
  const int16_t v1 = c.V1();
  if (!c.Exists(v1) || !c.Star(v1) || !c.InLevel(v1 + 1, 1) || !c.Is(v1 + 1, 'n')) return;
  if (!c.CanBeSubjectOf(v1 + 1, v1) || !c.SomeCodeIn(v1 + 1, 'n', kPosSemanticClass, "apnxy")) return;
  // A verb right before P with neither an 'e' nor a 'g' reading, and a blank code 19, stops the
  // step. Step 25 counts that same pattern for the subordinator.
  if (c.Exists(p - 1) && c.Is(p - 1, 'v') && !c.Is(p - 1, 'e') && c.code19 == ' ' && !c.Is(p - 1, 'g')) return;
  c.AgainstSubordinator(24);
  c.ForPronoun(27);
}

}  // namespace

// Runs after the structure steps: step 21 reads the verb c.a that step 7 sets, and step 5 may
// clear sums, which would wipe evidence added here earlier.
void RunNeighbourSteps(CEvidence& c) {
  SubjectBefore(c);
  RelativeAfterPreposition(c);
  RelativeWithoutVerb(c);
  NounAfter(c);
  DegreeBefore(c);
  BetweenAdjectives(c);
  RelativeOfAntecedent(c);
  AnimateSubjectAfterVerb(c);
}

}  // namespace clausepos

}  // namespace es_en
