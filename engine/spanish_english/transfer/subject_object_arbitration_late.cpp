// ArbitrateSubjectAndObject, rules 17 to 32: joined infinitive groups, place
// nouns after "a", relative and impersonal candidates, swaps of candidate
// and subject after the verb, clitic doubling of an animate subject.
#include <cstring>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/subject_fit.h"
#include "engine/spanish_english/transfer/subject_object_arbitration.h"
#include "engine/spanish_english/valency/relative_clauses.h"

namespace es_en {

namespace arbitration {
namespace {

// A null word answers false, so callers can pass the result of W, Second or AltOf straight in.
bool CanHeadGroup(const Arb& a, CWord* w) { return w != nullptr && IsAnimateNominal(a.e(), w) != 0; }

// Rule 17: the subject of the joined group's last verb also an object of its first.
void JoinedGroupObject(const Arb& a) {
  CEngine* e = a.e();
  const int16_t k = a.k(), gF = a.L.gF(), gL = a.L.gL();
  if (HasObjectForVariant(e, k, gF) == 0 || HasSubjectForVariant(e, k, gL) == 0 || a.FirstCode(a.S(), 19) != 'I')
    return;
  const int16_t w = GetSubjectWord(e, k, gL);
  GroupSlot* objects = e->objects[k];
  // The word is cleared only when the first two object slots both belong to gF. A verb with a
  // single object slot keeps it, even though the word is then held in both roles.
  if (!a.V(w) || IsObjectWord(e, k, w, gF) == 0 || !a.V(objects[1].word) || objects[1].predicateVariant != gF ||
      objects[0].predicateVariant != gF)
    return;
  ClearObjectWord(e, k, w, -1);
}

// Rule 18: a place noun after "a" is no subject.
void PlaceNounAfterA(const Arb& a) {
  CEngine* e = a.e();
  const int16_t s = a.S();
  if (!a.HasS() || HasSubjectWithCode(e, a.k(), 'a', -1) == 0 || !a.Has(s, 'n', kPosSemanticClass, "lgxy") ||
      a.L.PVerbIn(44, "acd") || HasVerbGovernmentAt(e, a.P(), 'a', 4, s) == 0)
    return;
  // The reading is narrowed through s, which was copied before the subject is dropped. The word
  // then keeps its place reading for the rules that follow.
  WordKeepClassReadingWithCodeIn(e, a.W(s), 'n', kPosSemanticClass, "lgxy");
  a.L.DropSubject();
}

// Rule 19: a 'q' pronoun candidate gives way to an animate subject.
void RelativePronounCandidate(const Arb& a) {
  CEngine* e = a.e();
  const int16_t c = a.C(), s = a.S();
  if (!a.HasS() || !a.HasC() || !a.Has(c, 'm', 3, "q") || a.FirstCode(c, 19) == 'L') return;
  if (a.InLevel(I16(s - 1)) && a.IsPrep(I16(s - 1))) return;
  CWordSlot* cs = a.SlotOf(c);
  // cs is not null here, because Has(c, ...) above succeeds only for a valid position. A candidate
  // whose second and third alternatives differ is left alone.
  if (!a.Agrees(s) || cs->second != cs->third || !CanHeadGroup(a, a.Second(s)) || CanHeadGroup(a, a.Second(c))) return;
  const bool tried = WordIsVerbOfTypeTd1(e, a.W(a.P())) == 0 ||
                     (a.Has(s, 'n', kPosSemanticClass, "apnxy") && a.Second(c) != nullptr && IsInanimateNominal(e, a.Second(c)) != 0);
  if (!tried) return;
  // The pronoun stays the candidate when its own antecedent can head an animate group, since it
  // then stands for a possible subject itself. The positions start at -1, so a search that finds
  // nothing cannot match c and does not block the swap. A subject with 'H' skips this test.
  if (WordHasCode(e, a.Second(s), 'n', kPosSecondSemantic, 'H') == 0) {
    int16_t head = -1, alt = -1, limit = -1, q = -1;
    FindRelativeAntecedent(e, a.k(), &head, &alt, &limit, &q, 0);
    if (q == c && a.V(head) && CanHeadGroup(a, alt >= 0 ? a.AltOf(head, alt) : a.W(head))) return;
  }
  a.SwapCWithS();
}

// Rule 20: the impersonal "hay" keeps no candidate.
void ImpersonalHay(const Arb& a) {
  if (!a.HasC()) return;
  CWord* w = a.Second(a.P());
  CHomonym* h = FirstHomonym(w);
  // The family letter alone is not enough: the lemma must match too, so other verbs of family 'h'
  // keep their candidate.
  if (h != nullptr && WordGetCodeOfClass(a.e(), w, 'v', kPosVerbFamily) == 'h' && std::strcmp(h->lemma, "hay") == 0) a.SetC(-1);
}

// Rules 21 and 22: a place-noun or ill-fitting candidate swaps with an
// animate subject after the verb.
void CandidateSwapsAfterVerb(const Arb& a) {
  CEngine* e = a.e();
  const int16_t p = a.P(), k = a.k();
  {
    const int16_t s = a.S(), c = a.C();
    if (a.HasS() && a.HasC() && p < s && p < c && a.Has(s, 'n', kPosSemanticClass, "apnxy") && !a.Has(s, 'n', kPosSecondSemantic, "H") &&
        !(a.InLevel(I16(s - 1)) && a.HoldsA(I16(s - 1))) && a.Has(c, 'n', kPosSemanticClass, "lgxy"))
      a.SwapCWithS();
  }
  // Read again, because the block above may have exchanged the two. Both rules cannot fire in one
  // pass: with p=3, c=5, s=7 the first leaves c=7, s=5, still after the verb, while the second
  // needs c before it.
  const int16_t s = a.S(), c = a.C();
  // Zero from CheckSubjectCandidate is the accepting answer, as in rule 6.
  if (a.HasS() && a.HasC() && c < p && p < s && a.SingleWordP() &&
      clause_args::VerbIn(e, a.Second(p), 134, "i") && !CanHeadGroup(a, a.W(c)) && a.Agrees(s) &&
      CheckSubjectCandidate(e, s, e->clauseStart[k], k) == 0 && TestNominalSubjectFit(e, c, k) == 0)
    a.SwapCWithS();
}

// Rule 23: a reflexive verb whose subject is a subordinator.
void ReflexiveWithSubordinatorSubject(const Arb& a) {
  CEngine* e = a.e();
  const int16_t s = a.S();
  if (!a.HasC() || !a.HasS() || a.L.IsSubj(a.C()) || !a.V(s) || GetCodeOfClassAt(e, s, 'j', 3) != 'e' ||
      !a.L.HasR() || a.L.HasP())
    return;
  // In a joined group, a reflexive clitic that is already an object of the last variant explains
  // the reflexive, so the subject stays.
  if (a.L.gF() < a.L.gL() && a.V(a.L.RClitic()) && IsObjectWord(e, a.k(), a.L.RClitic(), a.L.gL()) != 0) return;
  CWord* w = a.L.Alt(a.L.RVariant());
  if (w != nullptr && HasVerbGovernment(e, w, '*', 1, -1) == 0) a.L.DropSubject();
}

// Rule 24: a candidate that is a subject word and a 'q' pronominal adjective.
void InterrogativeCandidate(const Arb& a) {
  CEngine* e = a.e();
  const int16_t c = a.C();
  if (!a.L.IsSubj(c)) return;
  CWordSlot* cs = a.SlotOf(c);
  CWord* first = a.AltOf(c, 0);
  // Only the candidate is emptied in either branch; the word keeps its subject slot.
  if (first != nullptr && WordHasCode(e, first, 's', 5, 'q') != 0) {
    a.SetC(-1);
  } else if (cs->Count() > 1 && WordIsPreposition(e, first) != 0 && WordHasCode(e, a.AltOf(c, 1), 's', 5, 'q') != 0) {
    // A preposition as first reading would hide the pronominal adjective, so the second reading is
    // examined as well.
    a.SetC(-1);
  }
}

// Rule 25: the noun-object entry and the candidate exchange.
void ObjectEntrySwapsWithCandidate(const Arb& a) {
  CEngine* e = a.e();
  const int16_t p = a.P(), vb = a.VB(), c = a.C();
  if (!a.L.PVerbIn(130, "2") || !a.V(vb) || !a.V(c) || !(p < vb && vb < c)) return;
  // CheckSubjectCandidateAfter is read the other way round from CheckSubjectCandidate: here zero
  // rejects the word.
  if (CheckSubjectCandidateAfter(e, vb, e->clauseStart[a.k()], a.k()) == 0 || !a.Agrees(vb)) return;
  // With p=2, vb=3, c=5 the entry becomes 5 and the candidate 3. The nearer word ends up as
  // candidate, and the exchanged pair no longer meets vb < c, so a second run would not undo it.
  a.VB() = c;
  a.SetC(vb);
}

// Animate subject or object: an animate pronoun, or an "apnxy" noun after "a".
bool AnimateOrPersonalA(const Arb& a, int16_t x) {
  // A noun needs "a" directly before it within the level; a pronoun does not. An invalid x gives
  // false, since Has tests the position.
  return a.Has(x, 'm', kPosAnimacy, "a") ||
         (a.Has(x, 'n', kPosSemanticClass, "apnxy") && a.InLevel(I16(x - 1)) && a.HoldsA(I16(x - 1)));
}
bool ThirdPersonClitic(const Arb& a, int16_t x) { return a.Has(x, 'm', 5, "o") && a.ThirdPersonPronoun(x); }

// Rules 26 and 27: a clitic object doubling an animate subject, and the mirror.
void CliticDoubling(const Arb& a) {
  CEngine* e = a.e();
  const int16_t k = a.k(), p = a.P(), v = a.L.Cur();
  const auto common = [&](int16_t sv, int16_t ov) {
    return a.HasO() && HasObject(e, k, v) != 0 && HasSubject(e, k, v) != 0 && !a.L.PVerbIn(44, "acd") &&
           AgreeAnyClassAt(e, ov, sv, 0) != 0 && !a.LevelSlotSubject(0);
  };
  const auto government = [&](GroupSlot* g) {
    *g = GroupSlot{};
    // The slot is reset before each lookup, so the mirror rule cannot see a government code left
    // over from the first one. The lookup comes last in both conditions and runs only when
    // everything else holds.
    GetVerbPrepGovernmentAt(e, g, p, 'A', 4, -1);
    return g->govCode != 0;
  };
  GroupSlot g{};
  int16_t sv = GetSubjectWord(e, k, v), ov = GetObjectWord(e, k, v);
  if (a.V(sv) && a.V(ov) && a.Has(ov, 'm', kPosAnimacy, "a") && AnimateOrPersonalA(a, sv) && ov < p && ThirdPersonClitic(a, ov) &&
      common(sv, ov) && government(&g)) {
    // The doubled noun takes over the object from the clitic: with sv=1, ov=3, p=4 the object word
    // becomes 1 and the subject of variant v is cleared. Without that clearing the noun would hold
    // both roles.
    SetObjectWordForVariant(e, k, sv, v);
    SetObjectSubCode(e, k, g.subCode, v);
    // Only the low byte of the government value is stored as flags, e.g. 0x0142 gives 0x42.
    SetObjectFlags(e, k, static_cast<char>(g.govValue & 0xFF), v);
    ClearSubject(e, k, v);
  }
  sv = GetSubjectWord(e, k, v);
  ov = GetObjectWord(e, k, v);
  if (a.V(sv) && a.V(ov) && a.Has(sv, 'm', kPosAnimacy, "a") && AnimateOrPersonalA(a, ov) && sv < p && ThirdPersonClitic(a, sv) &&
      common(sv, ov) && government(&g)) {
    // The object word is already the full noun or pronoun here, so only its sub-code and flags are
    // set before the clitic loses the subject.
    SetObjectSubCode(e, k, g.subCode, v);
    SetObjectFlags(e, k, static_cast<char>(g.govValue & 0xFF), v);
    ClearSubject(e, k, v);
  }
}

// Rule 28: a subject-linked noun-object entry after the subject.
void SubjectLinkedEntry(const Arb& a) {
  CEngine* e = a.e();
  const int16_t vb = a.VB(), s = a.S(), p = a.P();
  if (!a.V(vb) || a.KindB() != '*' || !a.LinkB() || !a.HasS()) return;
  // An entry whose first reading has the quotation-mark class letter never becomes the subject
  // here.
  if (WordGetClassLetter(e, a.First(vb)) == '"') return;
  // With p=2, s=3, vb=5 the entry becomes 3 and the subject 5. A word right after "a" is not
  // exchanged.
  if (p < s && s < vb && !(a.V(I16(s - 1)) && a.HoldsA(I16(s - 1)))) {
    a.VB() = s;
    a.FirstSubject().word = vb;
  }
}

// Rules 29 and 30: candidate and subject both after the verb.
void BothAfterVerb(const Arb& a) {
  CEngine* e = a.e();
  const int16_t p = a.P();
  {
    const int16_t c = a.C(), s = a.S();
    // At least one of the two must lack a noun reading; two nouns keep their order under this
    // rule.
    if (a.HasC() && p < c && c < s && a.HasS() && (a.Role(s) != 'S' || a.FirstCode(s, 412) != 'X') &&
        !a.IsPrep(I16(s - 1)) && IsClassedNominalAt(e, c) == 0 && IsClassedNominalAt(e, s) == 0 &&
        (!a.HasClass(c, 'n') || !a.HasClass(s, 'n')))
      a.SwapCWithS();
  }
  // Read again, so that rule 30 judges the pair as rule 29 left it. Unlike rule 29 it does not
  // require the candidate to precede the subject.
  const int16_t c = a.C(), s = a.S();
  if (a.HasC() && p < c && a.HasS() && p < s && a.Has(c, 'n', kPosSecondSemantic, "m") && WordIsArticle(e, a.First(c)) == 0 &&
      !a.IsPrep(I16(s - 1)) && IsClassedNominalAt(e, s) == 0)
    a.SwapCWithS();
}

// Rule 31: a reflexive verb with a personal-"a" subject.
void ReflexiveWithPersonalA(const Arb& a) {
  CEngine* e = a.e();
  if (!a.L.HasR() || a.L.HasP() || a.L.HasI()) return;
  const int16_t r = a.L.RVariant(), s = a.S();
  CWord* w = a.L.Alt(r);
  if (HasSubject(e, a.k(), r) == 0 || w == nullptr) return;
  // The verb must lack a '*' government but have one with "a": the word after "a" is then governed
  // by the verb and cannot be its subject.
  if (HasVerbGovernment(e, w, '*', 1, -1) == 0 && a.InLevel(I16(s - 1)) && a.HoldsA(I16(s - 1)) &&
      HasVerbGovernment(e, w, 'a', 1, -1) != 0)
    ClearSubject(e, a.k(), r);
}

// Rule 32: a subject pronoun replaced by the candidate.
void CandidateReplacesPronounSubject(const Arb& a) {
  CEngine* e = a.e();
  const int16_t c = a.C(), s = a.S(), o = a.O();
  if (!a.HasC() || !a.HasS() || !a.HasO() || !a.SingleWordP() || a.L.IsSubj(o) || !a.Has(s, 'm', 5, "o")) return;
  if (CanHeadGroup(a, a.W(c)) || TestNominalSubjectFit(e, c, a.k()) != 0 || !a.HasClass(c, 'n') ||
      a.Has(c, 'n', kPosSemanticClass, "apnxy") || !a.L.PVerbIn(30, "137"))
    return;
  if (AgreeAnyClassAt(e, c, s, 0) == 0) return;
  // The reflexive clitic is unset when it is the very word held as object, before the candidate
  // moves into the subject slot.
  if (a.L.RClitic() == o) SetReflexiveClitic(e, a.k(), -1, -1);
  // Only the word changes; the slot keeps its variant and government code. The candidate is then
  // emptied so that the noun is not held twice.
  a.FirstSubject().word = c;
  a.SetC(-1);
}

}  // namespace

// Expects a valid predicate, which ArbitrateSubjectAndObject tests first. Each rule reads the
// positions afresh, so reordering changes results: once ImpersonalHay has emptied the candidate,
// CandidateSwapsAfterVerb has nothing to swap.
void ArbitrateLateRules(const Arb& a) {
  JoinedGroupObject(a);
  PlaceNounAfterA(a);
  RelativePronounCandidate(a);
  ImpersonalHay(a);
  CandidateSwapsAfterVerb(a);
  ReflexiveWithSubordinatorSubject(a);
  InterrogativeCandidate(a);
  ObjectEntrySwapsWithCandidate(a);
  CliticDoubling(a);
  SubjectLinkedEntry(a);
  BothAfterVerb(a);
  ReflexiveWithPersonalA(a);
  CandidateReplacesPronounSubject(a);
}

}  // namespace arbitration

}  // namespace es_en
