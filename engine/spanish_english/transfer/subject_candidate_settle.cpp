// SettleSubjectCandidate: a subject candidate for a clause level that has
// none (the nearest fitting word left, then right of the predicate), and the
// subject slots completed around it: nouns beside the verb, coordinated
// subjects, a personal-"a" noun for a pronoun subject, a clitic-doubled
// candidate, and (plain mode) appositions between commas.
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/subject_fit.h"
#include "engine/spanish_english/lexical/proper_names.h"
#include "engine/spanish_english/transfer/subject_candidate_settle.h"
#include "engine/spanish_english/transfer/subject_object_arbitration.h"

namespace es_en {

namespace {

using arbitration::Arb;
using clause_args::I16;

struct Settle : Arb {
  char mode;

  bool G2() const { return V(P()) && HasStarGovernmentFlag2At(e(), P()) != 0; }
  bool BareType1() const { return L.Count() == 1 && L.PVerbIn(130, "1"); }
  bool Admissible(int16_t d) const {
    return CheckSubjectCandidate(e(), d, e()->clauseStart[k()], k()) == 0 && (!G2() || HasS()) && !BareType1() &&
           !L.IsSubj(d) && d != VB();
  }
  bool Comma(int16_t x) const { return V(x) && GetClassLetterAt(e(), x) == ','; }
  bool Separator(int16_t x) const { return V(x) && IsSeparatorAt(e(), x) != 0; }
  bool Conjunction(int16_t x) const { return V(x) && IsConjunctionAt(e(), x) != 0; }
  bool PersonalNoun(int16_t x) const { return Has(x, 'n', kPosSemanticClass, "apnxy"); }
  void SubjectAt(int16_t w) const {
    FirstSubject().word = w;
    FirstSubject().predicateVariant = L.Cur();
  }
};

// A capitalised noun left of a third-person singular verb.
bool CapitalisedName(const Settle& s, int16_t d) {
  CEngine* e = s.e();
  CWordSlot* slot = s.SlotOf(d);
  return BeginsWithCapitalAt(e, d) && s.HasClass(d, 'n') && slot->Count() == 1 && s.Admissible(d) &&
         clause_args::HasThirdSingularRow(e, s.First(s.P()));
}

// The third test of the leftward search: true when d is passed over.
bool PassedOver(const Settle& s, int16_t d) {
  CEngine* e = s.e();
  if ((s.G2() && !s.HasS()) || s.L.IsSubj(d) || s.BareType1() || d == s.VB() || (!s.V(s.VB()) && !s.V(s.VA())) ||
      IsInfinitiveAt(e, d) == 0 || s.Role(d) != 'S')
    return true;
  CWord* first = s.First(d);
  if (WordIsPreposition(e, first) != 0 && WordHasCode(e, first, 'p', 20, 'R') == 0) return true;
  return WordGetClassLetter(e, first) == ',' && s.SlotOf(d)->Count() > 1 && WordIsPreposition(e, s.AltOf(d, 1)) != 0;
}

// Step 1.1: leftwards from the predicate.
void SearchLeft(const Settle& s) {
  CEngine* e = s.e();
  bool inside = false;
  for (int16_t d = I16(s.P() - 1); d >= 0 && d >= e->clauseStart[s.k()] && s.V(d); --d) {
    if (s.Conjunction(d)) return;
    if (s.Comma(d)) {
      inside = !inside;
      continue;
    }
    const bool noun = s.HasClass(d, 'n');
    if (!inside) {
      if (s.Admissible(d) && s.Agrees(d)) {
        s.SetC(d);
        return;
      }
      if (CapitalisedName(s, d)) {
        s.SetC(d);
        if (!s.Has(d, 'n', kPosSecondSemantic, "n")) MakeNameReading(e, d);
        return;
      }
      if (!PassedOver(s, d)) {
        s.SetC(d);
        return;
      }
    }
    if (noun) return;
  }
}

// Step 1.2: rightwards from the predicate. A part of the body or a garment
// the reflexive clitic owns is its object ("Se lava la cara.").
void SearchRight(const Settle& s) {
  CEngine* e = s.e();
  bool inside = false;
  for (int16_t i = I16(s.P() + 1); i <= e->clauseEnd[s.k()] && s.V(i); ++i) {
    if (s.Conjunction(i)) return;
    if (HasReflexiveClitic(e, s.k(), -1) != 0 && IsOwnedPartAt(e, i) != 0) return;
    if (s.Comma(i)) {
      inside = !inside;
      continue;
    }
    if (!inside && s.Admissible(i) && s.Role(i) != 'S' && s.Agrees(i)) {
      s.SetC(i);
      return;
    }
    if (s.HasClass(i, 'n')) return;
  }
}

// Steps 2 to 4: a noun beside the verb becomes the first subject slot.
void NounsBesideVerb(const Settle& s) {
  CEngine* e = s.e();
  const int16_t p = s.P(), before = I16(p - 1), after = I16(p + 1);
  if (s.HasC() && !s.HasS() && p < s.C() && (s.L.PVerbIn(134, "i") || s.L.PVerbIn(135, "i")) && s.InLevel(before) &&
      s.Has(before, 'n', kPosSemanticClass, "lgxy") && p != s.VB() + 1 && !(s.InLevel(I16(p - 2)) && s.HasClass(I16(p - 2), 'p')))
    s.SubjectAt(before);
  if (s.HasC() && s.HasS() && s.Role(s.S()) == 'S' && s.V(after) && s.HasClass(after, 'n') && after < s.S() &&
      s.C() != after && TestNominalSubjectFit(e, after, s.k()) == 0)
    s.SubjectAt(after);
  if (s.HasC() && !s.HasS() && s.InLevel(after) && s.PersonalNoun(after) && s.PersonalNoun(s.C()) && s.C() != after &&
      s.VB() != after && TestNominalSubjectFit(e, after, s.k()) == 0) {
    GroupSlot g{};
    GetVerbPrepGovernmentAt(e, &g, p, '*', 2, -1);
    g.predicateVariant = s.L.Cur();
    g.word = g.govCode != 0 ? after : int16_t{-1};
    s.FirstSubject() = g;
  }
}

// Step 5: coordinated nouns fill subject slots 1 and 2.
void CoordinatedSubjects(const Settle& s) {
  CEngine* e = s.e();
  GroupSlot* subjects = e->subjects[s.k()];
  if (!s.HasS() || s.P() >= s.S() || s.V(subjects[1].word)) return;
  const auto freeConjunction = [&](int16_t x) { return s.Separator(x) && GetCodeOfClassAt(e, x, 'c', 3) != '3'; };
  int used = 1;
  for (int16_t j = I16(s.S() + 1); j <= e->clauseEnd[s.k()] && s.V(j) && used < kSubjectSlots; ++j) {
    const int16_t j1 = I16(j - 1);
    if (s.HasClass(j, 'n') && j != s.C() && !s.L.IsObj(j) && TestNominalSubjectFit(e, j, s.k()) == 0 &&
        ((s.Has(j, 'n', kPosSemanticClass, "lgxy") && freeConjunction(j1)) ||
         (s.PersonalNoun(j) && s.HoldsA(j1) && freeConjunction(I16(j - 2))))) {
      subjects[used] = subjects[0];
      subjects[used].word = j;
      subjects[used].govCode = s.HoldsA(j1) ? 'a' : '*';
      ++used;
      continue;
    }
    if (!s.Separator(j) && !s.HoldsA(j)) return;
  }
}

// Step 6: a personal-"a" noun before the verb replaces a pronoun subject.
void PersonalANounForPronoun(const Settle& s) {
  CEngine* e = s.e();
  if (!s.HasS() || !s.HasClass(s.S(), 'm')) return;
  for (int16_t g = I16(s.P() - 2); g > e->clauseStart[s.k()] && g >= 1; --g) {
    if (!s.PersonalNoun(g) || !s.HoldsA(I16(g - 1)) || g >= s.S() || AgreesAt(e, g, 'n', s.S(), 'm', 0) == 0) continue;
    s.SubjectAt(g);
    if (s.L.IsObj(g)) s.L.EmptyObjects();
    return;
  }
}

// Step 7: a candidate pronoun doubled by a clitic gives way to the noun
// before the clitic.
void CandidateDoubledByClitic(const Settle& s) {
  CEngine* e = s.e();
  if (s.HasS() || !s.HasC() || !(s.L.PVerbIn(16, "P") || s.L.HasP())) return;
  const int16_t x = s.L.PClitic(), c = s.C(), noun = I16(x - 1);
  if (!s.V(x) || !s.InLevel(I16(x - 2)) || !s.PersonalNoun(noun) || !s.HoldsA(I16(x - 2)) || noun == c ||
      AgreesAt(e, noun, 'n', c, 'm', 0) == 0)
    return;
  DeleteWordAt(e, c);
  s.SetC(c < noun ? I16(noun - 1) : noun);
  e->candidateGroup[s.k()].govCode = 'a';
}

// Step 8: a noun between commas joins the noun before it as an apposition.
void Appositions(const Settle& s) {
  CEngine* e = s.e();
  for (int16_t f = I16(e->clauseStart[s.k()] + 2); s.V(f) && f < e->clauseEnd[s.k()];) {
    const int16_t h = I16(f - 2);
    if (!s.HasClass(f, 'n') || f == s.C() || s.L.IsSubj(f) || f == s.VB() || !s.V(h) || !s.HasClass(h, 'n') ||
        !s.Comma(I16(f - 1)) || !s.Comma(I16(f + 1)) || !s.InLevel(I16(f + 2)) || s.HasClass(I16(f + 2), 'n')) {
      ++f;
      continue;
    }
    CWordSlot* hs = s.SlotOf(h);
    if (hs->second < hs->third && s.PersonalNoun(f)) {
      CWord* head = s.AltOf(h, hs->second);
      CWord* last = s.AltOf(h, hs->third);
      if (head != nullptr && WordHasCodeIn(e, head, 'n', kPosSemanticClass, "apnxy") != 0 &&
          (last == nullptr || WordHasCodeIn(e, last, 'n', kPosSemanticClass, "apnxy") == 0)) {
        s.W(f)->linkPos = h;
        s.W(f)->linkAlt = hs->second;
      }
    }
    if (JoinPositionRange(e, h, I16(f + 1), h) == nullptr) {
      ++f;
      continue;
    }
    f = h;
  }
}

// Step 9: a null word right before the verb.
void NullWordBeforeVerb(const Settle& s) {
  const int16_t before = I16(s.P() - 1);
  if (!s.HasC() && !s.L.AltInfinitive(0) && s.InLevel(before) && IsNullWordAt(s.e(), before) != 0) s.SetC(before);
}

}  // namespace

void SettleSubjectCandidate(CEngine* engine, int16_t k, char mode) {
  if (engine == nullptr || !clause_args::ValidLevel(k) || engine->sentence == nullptr) return;
  const Settle s{{{engine, k, mode}}, mode};
  if (!s.V(s.P())) return;
  if (!s.HasC() && !s.L.AltInfinitive(0)) {
    SearchLeft(s);
    if (!s.HasC()) SearchRight(s);
  }
  NounsBesideVerb(s);
  CoordinatedSubjects(s);
  PersonalANounForPronoun(s);
  CandidateDoubledByClitic(s);
  if (mode != 'T' && mode != 'X') Appositions(s);
  NullWordBeforeVerb(s);
}

}  // namespace es_en
