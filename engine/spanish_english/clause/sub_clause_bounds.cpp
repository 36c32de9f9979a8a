// DelimitSubClause: where the level of the current sub-clause entry ends.
// This half holds the entry, rule R0 (a quoted level 1 before its reporting
// verb) and branch I, the rules for a level followed by another verb.
#include "engine/spanish_english/clause/sub_clause_bounds.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/sub_clause_bounds_internal.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/subject_search_terms.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace subject_terms;

namespace {

int EntryVerb(CEngine* e, int i) { return i >= 0 && i < SUB_CLAUSE_MAX && i <= e->subClauseLast ? e->subClauses[i].verb : -1; }
bool Noun(CEngine* e, int p) { return Valid(e, p) && IsNounAt(e, I16(p)) != 0; }
bool Prep(CEngine* e, int p) { return Valid(e, p) && IsPrepositionAt(e, I16(p)) != 0; }
bool Conj(CEngine* e, int p) { return Valid(e, p) && IsConjunctionAt(e, I16(p)) != 0; }
bool ParticleI(CEngine* e, int p) { return Valid(e, p) && GetParticleCode3At(e, I16(p)) == 'i'; }
bool AdverbOrPronoun(CEngine* e, int p) {
  return Valid(e, p) && (IsAdverbAt(e, I16(p)) != 0 || IsPronounAt(e, I16(p)) != 0);
}

// R0: level 1 under a reporting verb whose quoted clause ends with a quote
// and a comma before that verb is dissolved.
bool DissolveQuotedLevel(CBounds& b) {
  CEngine* e = b.e;
  const int pred1 = e->predicate[1];
  if (b.trial || b.k != 1 || !Valid(e, pred1) || !IsSayingVerb(e, pred1)) return false;
  for (int t = pred1 - 2; t > e->clauseStart[1]; --t) {
    if (IsClosingQuote(e, t) && IsComma(e, t + 1)) {
      e->predicate[1] = -1;
      e->subClauseCur = -1;
      b.SetEnd(t - 1);
      return true;
    }
  }
  return false;
}

// The first position after the predicate, up to the end, that passes test.
template <typename Test>
int FirstAfterPredicate(const CBounds& b, Test test) {
  for (int x = b.pred + 1; x <= b.End() && Valid(b.e, x); ++x)
    if (test(b.e, x)) return x;
  return -1;
}
// The first position from `from` down to predicate + 1 that passes test.
template <typename Test>
int LastBefore(const CBounds& b, int from, Test test) {
  for (int x = from; x > b.pred; --x)
    if (Valid(b.e, x) && test(b.e, x)) return x;
  return -1;
}

// I1, I2: a bracketed, quoted or dashed level ends at its closing mark.
bool CloseEnclosure(CBounds& b) {
  int x = -1;
  if (Opens(b.e, b.start)) x = FirstAfterPredicate(b, [](CEngine* e, int p) { return Closes(e, p); });
  else if (IsDash(b.e, b.start)) x = FirstAfterPredicate(b, [](CEngine* e, int p) { return IsDash(e, p); });
  else return false;
  if (x < 0) return false;
  b.Cut(x);
  return true;
}

// I3: a particle of code 3 'i' before the next verb (over adverbs and
// pronouns) goes onto that verb in normal mode; the level ends before it.
// Before an infinitive it goes onto the verb in every mode, as the rule for
// infinitive next verbs (I12.4) wants: found here first, it would never
// reach that rule.
bool ParticleBeforeNextVerb(CBounds& b) {
  const bool infinitive = IsInfinitiveWord(b.e, GetWordAt(b.e, I16(b.next)));
  for (int l = b.End(); l > b.pred && Valid(b.e, l); --l) {
    if (ParticleI(b.e, l)) {
      if (!b.trial || infinitive) FoldParticleOnto(b, l, b.next);
      b.Cut(l - 1);
      return true;
    }
    if (!AdverbOrPronoun(b.e, l)) return false;
  }
  return false;
}

// I4: a relative pronominal adjective at the end (over adverbs and pronouns).
bool RelativeWordAtEnd(CBounds& b) {
  CEngine* e = b.e;
  for (int w = b.End(); w > b.pred && Valid(e, w); --w) {
    if (WordHasPronAdjectiveCode5(e, FirstAlt(e, w), 'q') != 0) {
      b.Cut(Prep(e, w - 1) ? w - 2 : w - 1);
      return true;
    }
    if (!AdverbOrPronoun(e, w)) return false;
  }
  return false;
}

// I5 step 2: level 1 whose word before its start is the next verb's subject.
bool SubjectBeforeLevelOne(const CBounds& b) {
  CEngine* e = b.e;
  const int s = b.start;
  if (b.k != 1) return false;
  if (Noun(e, s - 1) && !Prep(e, s - 2) && Agrees(e, s - 1, b.next)) return true;
  return Noun(e, s - 2) && Prep(e, s - 1) && !Prep(e, s - 3) && Agrees(e, s - 2, b.next);
}

// I5: the subject of the next verb, when it lies after this level's own
// arguments, ends the level before it (no return).
void CutAtNextSubject(CBounds& b) {
  CEngine* e = b.e;
  int16_t fallback = -1;
  int g = SearchSubjectBeforePredicate(e, I16(b.k), I16(b.pred + 1), I16(b.next), &fallback);
  if (Valid(e, g) && !HasCommaMark(e, g) && CommaBetween(e, g, b.next)) g = -1;
  b.nextSubjectKept = Valid(e, g);
  if (!b.nextSubjectKept) return;
  if (HasStarFlag2(e, b.pred)) {
    GroupSlot out{};
    RunMatchPredicateSubject(e, &out, I16(b.k), 0);
  }
  ValencySlot govSlot{};
  govSlot.argumentPos = -1;
  const int gov = RunGetGovernmentInLevel(e, &govSlot, I16(b.pred), 'n', I16(b.k))->argumentPos;
  // The next verb's subject is the level's own relative's only when the
  // level's own subject search finds it too; the search is asked last.
  const auto ownSubjectIsG = [&] {
    const int16_t savedCandidate = e->candidateGroup[b.k].word;
    FindClauseSubject(e, I16(b.k));
    const int found = e->candidateGroup[b.k].word;
    e->candidateGroup[b.k].word = savedCandidate;
    return found == g;
  };
  const bool relativeOwn = PronounCode3(e, b.start, 'J') && VerbCode130Is2At(e, I16(b.next)) != 0 && ownSubjectIsG();
  if (!SubjectBeforeLevelOne(b) && !relativeOwn && !(Valid(e, g - 2) && GetConjunctionCode3At(e, I16(g - 1)) == '2' && Noun(e, g - 2))) {
    const bool hasSubject = HasSubject(e, I16(b.k), -1) != 0;
    const bool ownBefore = (!hasSubject || GetSubjectWord(e, I16(b.k), -1) < g) && (!Valid(e, gov) || gov < g);
    const bool reported = GetConjunctionCode3At(e, I16(b.start)) == '1' && IsSayingVerb(e, b.pred) &&
                          IsSubjectWord(e, I16(b.k), I16(g), -1) != 0;
    if (ownBefore || reported) b.Cut(g - 1);
  }
  b.RestoreSubject();
}

// I6 to I9: brackets, subordinators and clause openers after the predicate.
bool CutAtOpening(CBounds& b) {
  CEngine* e = b.e;
  if (Valid(e, b.start) && b.start > 0 && Cls(e, b.start) == '(') {
    const int x = LastBefore(b, b.End() - 1, [](CEngine* w, int p) { return Cls(w, p) == ')'; });
    if (x >= 0) return b.Cut(x), true;
  }
  int x = LastBefore(b, b.End() - 1, [](CEngine* w, int p) {
    return (Cls(w, p) == '(' || (IsDash(w, p) && Opens(w, p))) && Role(w, p) != 'S';
  });
  if (x >= 0) return b.Cut(x - 1), true;
  x = LastBefore(b, b.End() - 1, [](CEngine* w, int p) {
    return HasSingleClassAt(w, I16(p)) != 0 && IsSubordinatorAt(w, I16(p)) != 0 && Role(w, p) != 'S';
  });
  if (x >= 0) return b.Cut(Conj(e, x - 1) ? x - 2 : x - 1), true;
  x = LastBefore(b, b.End(), [](CEngine* w, int p) { return IsClauseOpenerAt(w, I16(p)) != 0 && Role(w, p) != 'S'; });
  if (x < 0) return false;
  if (x - 1 > b.pred && Prep(e, x - 1)) --x;
  while (x - 1 > b.pred && (IsComma(e, x - 1) || Conj(e, x - 1) || IsDash(e, x - 1) || IsQuote(e, x - 1))) --x;
  b.Cut(x - 1);
  return true;
}

// I10: the next verb is coordinated with this one.
bool CoordinatedNextVerb(CBounds& b) {
  CEngine* e = b.e;
  const int n = b.next;
  if (!(Valid(e, n - 1) && HasSingleClassAt(e, I16(n - 1)) != 0 && Conj(e, n - 1)) || !Valid(e, n - 2)) return false;
  int x = Valid(e, n - 3) && IsComma(e, n - 2) ? n - 2 : n - 1;
  if (Valid(e, x - 2) && IsDash(e, x - 1) && Role(e, x - 1) != 'S') --x;
  b.SetEnd(x - 1);
  ApplyAntecedentRule(b);
  return true;
}

// I12.1: the last comma (or comma-marked adverb of code 2 'g') after the predicate.
bool EndAtLastComma(CBounds& b) {
  CEngine* e = b.e;
  for (int i = b.End(); i > b.pred; --i) {
    if (!Valid(e, i)) continue;
    if (IsComma(e, i) || (HasCommaMark(e, i) && HasAdverbCode2At(e, I16(i), 'g') != 0)) {
      int t = IsDash(e, i - 1) ? i - 1 : i;
      if (IsClosingQuote(e, t - 1) && IsSayingVerb(e, b.next)) --t;
      b.SetEnd(t - 1);
      return true;
    }
    CWordSlot* slot = GetSlotAt(e, I16(i));
    if (Role(e, i) == 'S' && slot->Count() > 0 && WordGetClassLetter(e, slot->GetAt(slot->Count() - 1)) == ',') {
      b.Cut(i);
      return true;
    }
  }
  return false;
}

// I12.2: a single-class conjunction after the predicate.
bool CutAtConjunction(CBounds& b) {
  CEngine* e = b.e;
  for (int j = b.End(); j > b.pred; --j) {
    if (b.k == 1 && Noun(e, j) && !b.nextSubjectKept && j - 2 > b.pred && Conj(e, j - 1) && Noun(e, j - 2) &&
        (!Agrees(e, j, b.next) || (Noun(e, b.start - 1) && Agrees(e, b.start - 1, b.next))))
      return false;
    if (Valid(e, j) && HasSingleClassAt(e, I16(j)) != 0 && Conj(e, j)) {
      int c = IsComma(e, j - 1) ? j - 1 : j;
      if (IsDash(e, c - 1)) --c;
      b.Cut(c - 1);
      return true;
    }
  }
  return false;
}

// I12.4: before an infinitive next verb, a preposition ends the level and a
// particle of code 3 'i' goes onto the verb (in every mode).
bool BeforeInfinitiveNextVerb(CBounds& b) {
  CEngine* e = b.e;
  if (!IsInfinitiveWord(e, GetWordAt(e, I16(b.next)))) return false;
  for (int c = b.End(); c > b.pred && Valid(e, c); --c) {
    if (Prep(e, c)) {
      b.Cut(ParticleI(e, c - 1) ? c - 2 : c - 1);
      return true;
    }
    if ((PronounCode4In(e, c, "beij") || PronounCode4In(e, c, "ed")) && HasStarFlag2(e, b.next)) continue;
    if (ParticleI(e, c)) {
      FoldParticleOnto(b, c, b.next);
      b.Cut(c - 1);
      return true;
    }
    return false;
  }
  return false;
}

bool FirstReadingAdverbI(CEngine* e, int p) {
  CHomonym* h = FirstHomonym(FirstAlt(e, p));
  return h != nullptr && HomonymHasCode(e, h, 'd', 3, 'i') != 0;
}

// I12.5: trailing clitics, prepositions, adverbs and marks leave the level.
void DropTrailingWords(CBounds& b) {
  CEngine* e = b.e;
  int x = b.End();
  while (x > b.pred && PronounCode5(e, x, 'o')) --x;
  if (Prep(e, x) && Valid(e, x - 1)) --x;
  if (Valid(e, x - 1) && FirstReadingAdverbI(e, x)) --x;
  if (Valid(e, x - 1) && Valid(e, x) && IsAdverbAt(e, I16(x)) != 0 && x != b.pred + 1 && x + 1 == b.next) --x;
  if (Closes(e, x) && !Opens(e, b.start)) --x;
  if (Opens(e, x)) --x;
  b.SetEnd(x);
}

void DelimitBeforeNextVerb(CBounds& b) {
  CEngine* e = b.e;
  b.SetEnd(b.next - 1);  // I0
  if (CloseEnclosure(b) || ParticleBeforeNextVerb(b) || RelativeWordAtEnd(b)) return;
  CutAtNextSubject(b);
  if (CutAtOpening(b) || CoordinatedNextVerb(b)) return;
  if (Valid(e, b.pred + 2) && IsComma(e, b.pred + 1) && Conj(e, b.pred + 2)) return b.Cut(b.pred);  // I11
  if (Conj(e, b.pred + 1)) return b.SetEnd(b.pred);                                                 // I12
  if (EndAtLastComma(b) || CutAtConjunction(b)) return;
  const int dash = LastBefore(b, b.End(), [](CEngine* w, int p) { return IsDash(w, p); });
  if (dash >= 0) return b.Cut(dash - 1);
  if (BeforeInfinitiveNextVerb(b)) return;
  DropTrailingWords(b);
}

}  // namespace

void FoldParticleOnto(CBounds& b, int l, int verb) {
  CEngine* e = b.e;
  if (Valid(e, verb)) SetCodeOfClassAt(e, I16(verb), 'v', 417, 'i');
  if (Valid(e, l + 1)) e->wordInfo.MergeSpans(GetWordIdAt(e, I16(l)), GetWordIdAt(e, I16(l + 1)));
  DeleteWordAt(e, I16(l));
  for (int16_t* p : {&b.savedSubject.word, &b.savedSubject.predicatePos}) {
    if (*p == l) *p = -1;
    else if (*p > l) --*p;
  }
  for (int* p : {&b.pred, &b.next, &b.prev, &b.cur, &b.start})
    if (*p > l) --*p;
}

int16_t DelimitSubClause(CEngine* e, int16_t k, int16_t mode) {
  if (e == nullptr || e->sentence == nullptr || !IsClauseLevel(k)) return -1;
  CBounds b{e, k, mode == kTrialMode, e->clauseStart[k], e->predicate[k]};
  b.SetEnd(e->sentenceClauseEnd);
  b.savedSubject = e->subjects[k][0];
  if (DissolveQuotedLevel(b)) return b.End();
  const int cur = e->subClauseCur;
  b.next = EntryVerb(e, cur + 1);
  b.prev = EntryVerb(e, cur - 1);
  b.cur = EntryVerb(e, cur);
  if (Valid(e, b.pred) && cur < e->subClauseLast && Valid(e, b.next)) {
    DelimitBeforeNextVerb(b);
  } else {
    DelimitWithoutNextVerb(b);
  }
  return b.End();
}

}  // namespace es_en
