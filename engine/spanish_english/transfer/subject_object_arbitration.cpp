// ArbitrateSubjectAndObject: which of a clause level's competing words is the
// subject, which an object and which stays the subject candidate. The rules
// run once each in a fixed order, each on the edits of those before it; this
// file holds the driver and the first sixteen.
#include "engine/spanish_english/transfer/subject_object_arbitration.h"

#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace arbitration {
namespace {

constexpr int16_t kOpenVerbForms[] = {2, 4, 32, 64};

// Rule 1: the noun-object entry is already a subject. True: rules 2 and 3
// are skipped.
bool ObjectEntryIsSubject(const Arb& a) {
  CEngine* e = a.e();
  const int16_t vb = a.VB();
  if (!a.V(vb) || !a.L.IsSubj(vb)) return false;
  const auto dropVb = [&] { a.VB() = -1; };
  const auto unSubject = [&] { ClearSubjectWord(e, a.k(), vb, -1); };
  CWord* firstVb = a.First(vb);
  const bool articleB = firstVb != nullptr && WordHasCode(e, firstVb, 't', 3, 'b') != 0;
  const bool articleA = firstVb != nullptr && WordHasCode(e, firstVb, 't', 3, 'a') != 0;
  CWord* firstP = a.First(a.P());
  if (a.V(a.VA())) {
    dropVb();
  } else if (a.L.HasP() || a.L.PVerbIn(16, "P")) {
    unSubject();
  } else if (articleB) {
    unSubject();
  } else if (articleA) {
    dropVb();
  } else if (a.SlotOf(vb)->second != 0 && (firstP == nullptr || WordHasVerbFormOf(e, firstP, kOpenVerbForms) == 0)) {
    dropVb();
  } else {
    unSubject();
  }
  return true;
}

// Rule 2, last branch: the candidate goes and the subject is searched again.
void SearchSubjectAgain(const Arb& a) {
  CEngine* e = a.e();
  a.SetC(-1);
  if (!a.MarkedB()) {
    FindClauseSubject(e, a.k());
    return;
  }
  if (!a.V(a.P())) return;
  GroupSlot unused{};
  MatchPredicateSubject(e, &unused, a.k(), 0);
  if (a.L.IsSubj(a.VB())) {
    a.L.DropSubject();
  } else if (a.HasS()) {
    a.SubjectToCandidate();
  }
}

// Rule 2: the noun-object entry equals the candidate. True when it applied.
bool ObjectEntryIsCandidate(const Arb& a) {
  CEngine* e = a.e();
  const int16_t vb = a.VB(), p = a.P(), c = a.C();
  if (!a.V(vb) || vb != c) return false;
  if (a.V(a.VA()) && a.VA() != vb) {
    a.VB() = -1;
  } else if ((a.L.PVerbIn(13, "oz") || a.L.PVerbIn(131, "oz")) && a.HasS() && a.S() < p && a.Role(a.S()) == 'S') {
    a.VB() = -1;
  } else if (a.Role(vb) == 'S' && a.Has(vb, 'm', 3, "9")) {
    a.VB() = -1;
  } else if (a.k() == 1 && e->clauseStart[1] == 0 && a.L.IsSubj(0) && a.FirstCode(0, 19) == 'L' &&
             e->clauseEnd[1] == 2 && c == p + 1) {
    a.VB() = -1;
  } else {
    if (!a.L.PVerbIn(130, "2") && a.HasClass(c, 'm')) {
      CWordSlot* cs = a.SlotOf(c);
      if (a.Has(c, 'm', kPosAnimacy, "a") || cs->second < cs->third) {
        a.VB() = -1;
        return true;
      }
    }
    if (a.HasS() && a.S() < p && p < c && a.Has(a.S(), 'm', 5, "t")) {
      a.VB() = -1;
    } else {
      SearchSubjectAgain(a);
    }
  }
  return true;
}

// Rule 3: the candidate from the noun-object entry.
void CandidateFromObjectEntry(const Arb& a) {
  const int16_t va = a.VA(), vb = a.VB(), p = a.P();
  if (a.V(vb) && a.V(va) && va < p && p < vb && !a.HasC() && a.Agrees(vb)) {
    a.SetC(vb);
    a.VB() = -1;
  }
}

// Rule 4: a word held as both subject and object.
void SubjectAlsoObject(const Arb& a) {
  CEngine* e = a.e();
  if (!a.HasO() || !a.SAlsoObject()) return;
  if (ValencySlot* f = clause_args::FirstValency(a.W(a.P())); f != nullptr && a.V(f->argumentPos)) {
    if (SubjectFlag(*f) != 0) {
      a.L.EmptyObjects();
    } else {
      a.L.DropSubject();
    }
    return;
  }
  ValencySlot& s = e->valency[a.k()][0];
  const int next = e->subClauseCur + 1;
  if (next < 0 || next > e->subClauseLast || next >= SUB_CLAUSE_MAX) return;
  if (!a.V(s.argumentPos) || s.argumentPos != e->subClauses[next].verb) return;
  if (SubjectFlag(s) != 0) {
    a.L.EmptyObjects();
  } else if (ObjectFlag(s) != 0) {
    a.L.DropSubject();
  }
}

// Rules 5 and 6: the adjective-complement entry.
void AdjectiveEntry(const Arb& a) {
  CEngine* e = a.e();
  const int16_t va = a.VA();
  if (a.V(va) && a.V(a.VB()) && va < a.VB() && a.KindB() == 'x')
    a.VB() = -1;
  if (a.V(va) && !a.LinkA() && a.HasS() && !a.HasC() &&
      CheckSubjectCandidate(e, a.S(), e->clauseStart[a.k()], a.k()) == 0 && a.Agrees(a.S()))
    a.SubjectToCandidate();
}

// The first conditions of rules 7 and 8: an agreeing subject right after
// the verb and no candidate.
bool SubjectRightAfterVerb(const Arb& a) {
  return a.HasS() && !a.HasC() && a.L.IsSubj(I16(a.P() + 1)) && a.Agrees(a.S());
}

// Rules 7 and 8: the subject after the verb behind a conjunction.
void SubjectBehindConjunction(const Arb& a) {
  CEngine* e = a.e();
  const int16_t before = I16(a.P() - 1);
  const auto first3 = [&](char cls) { return a.V(before) ? GetCodeOfClassAt(e, before, cls, 3) : 0; };
  if (SubjectRightAfterVerb(a) && a.InLevel(before) && (first3('c') == '3' || first3('j') == '3'))
    a.SubjectToCandidate();
  const int16_t two = I16(a.P() - 2);
  if (SubjectRightAfterVerb(a) && a.InLevel(before) && first3('c') == '2' && a.V(two) &&
      (a.Has(two, 'a', 31, "j") || a.Has(two, 'd', 5, "j")))
    a.SubjectToCandidate();
}

// Rules 9 and 10: a reporting verb.
void ReportingVerb(const Arb& a) {
  CEngine* e = a.e();
  if (a.HasS() && !a.HasC() && a.L.IsSubj(I16(a.P() + 1)) && IsReportingClause(e, a.k()) != 0 && a.Agrees(a.S()) &&
      (a.Has(a.S(), 'n', kPosSemanticClass, "apnxy") || a.Has(a.S(), 'n', kPosSecondSemantic, "bA")))
    a.SubjectToCandidate();
  if (a.HasS() && a.SAlsoObject() && IsReportingClause(e, a.k()) != 0) a.L.DropSubject();
}

// Rule 11: a personal-"a" object of a clitic-doubled clause becomes the subject.
void PersonalAObjectToSubject(const Arb& a) {
  CEngine* e = a.e();
  const int16_t o = a.O();
  if (a.HasS() || !a.L.HasP() || a.HasC() || !a.V(a.VB()) || !a.HasO() || !a.V(I16(o - 1)) || !a.HoldsA(I16(o - 1)) ||
      !a.Has(o, 'n', kPosSemanticClass, "apnxy"))
    return;
  GroupSlot g{};
  GetVerbPrepGovernmentAt(e, &g, a.P(), '*', 2, -1);
  a.FirstSubject() = g;
  a.FirstSubject().word = o;
  a.L.EmptyObjects();
}

// Rule 12: a doubling pronoun right before the verb is no object.
void DoublingPronounBeforeVerb(const Arb& a) {
  CEngine* e = a.e();
  const int16_t s = a.S(), q = I16(a.P() - 1);
  if (!a.HasS() || s + 1 >= a.P() || !a.Has(s, 'n', kPosSemanticClass, "apnxy") || !a.HasO() || !a.L.IsObj(q) ||
      a.L.PGovernment('A', 2) || !a.Has(q, 'm', 4, "beij") || !a.Has(q, 'm', 5, "o") || a.L.HeldByR(q) ||
      a.L.HeldByP(q) || !a.ThirdPersonPronoun(q) || AgreeAnyClassAt(e, q, s, 0) == 0)
    return;
  a.L.EmptyObjects();
}

// Rules 13 to 15: subject or object dropped by the verb's letters.
void DoubleRoleByVerbLetters(const Arb& a) {
  const bool linked = (a.V(a.VB()) && a.LinkB()) || (a.V(a.VA()) && a.LinkA());
  if (linked && a.HasS() && a.SAlsoObject() && a.L.PVerbIn(44, "abcd")) a.L.EmptyObjects();
  // A dative clitic ("le", "les") is never the subject, whatever it stands for.
  const bool notSubject = a.Has(a.S(), 'm', kPosAnimacy, "a") || a.Has(a.S(), 'm', 4, "b");
  if (a.HasS() && a.SAlsoObject() && notSubject && !a.LevelSlotSubject(0) && !a.LevelSlotSubject(1) &&
      !a.L.PVerbIn(44, "acd"))
    a.L.DropSubject();
  if (a.L.PVerbIn(16, "P") && a.HasC() && a.HasS() && HasMixedClassesAt(a.e(), a.S()) != 0) a.L.DropSubject();
}

// Rule 16: an infinitive predicate with a word both subject and object.
void InfinitivePredicate(const Arb& a) {
  CEngine* e = a.e();
  const int16_t k = a.k(), p = a.P(), gF = a.L.gF(), gL = a.L.gL();
  if (!a.HasO() || !a.SAlsoObject() || HasObjectForVariant(e, k, a.FirstSubject().predicateVariant) != 0 ||
      !a.L.PInfinitive() || a.FirstCode(a.O(), 19) == 'I' || a.FirstCode(a.S(), 19) == 'I' ||
      clause_args::VerbIn(e, a.Second(p), 130, "psdhtqI"))
    return;
  GroupSlot* objects = e->objects[k];
  if (gF != 0 && a.V(objects[1].word) && objects[1].predicateVariant == gF && objects[0].predicateVariant == gF) {
    ClearObjectWord(e, k, GetSubjectWord(e, k, gL), -1);
  } else if (HasObjectForVariant(e, k, gF) != 0) {
    a.L.DropSubject();
  } else if (HasSubjectForVariant(e, k, gF) != 0) {
    a.L.EmptyObjects();
  }
}

}  // namespace

void ArbitrateEarlyRules(const Arb& a) {
  if (!ObjectEntryIsSubject(a) && !ObjectEntryIsCandidate(a)) CandidateFromObjectEntry(a);
  SubjectAlsoObject(a);
  AdjectiveEntry(a);
  SubjectBehindConjunction(a);
  ReportingVerb(a);
  PersonalAObjectToSubject(a);
  DoublingPronounBeforeVerb(a);
  DoubleRoleByVerbLetters(a);
  InfinitivePredicate(a);
}

}  // namespace arbitration

void ArbitrateSubjectAndObject(CEngine* engine, int16_t k) {
  if (engine == nullptr || !clause_args::ValidLevel(k) || engine->sentence == nullptr) return;
  const arbitration::Arb a{{engine, k, 0}};
  if (!a.V(a.P())) return;
  arbitration::ArbitrateEarlyRules(a);
  arbitration::ArbitrateLateRules(a);
}

}  // namespace es_en
