// TranslateOfArguments: the clitics of a clause level that are neither its
// subject nor its object. Duplicate objects go; a clitic repeating the
// subject or an object is deleted or becomes a second object; a dative that
// agrees with a 't' pronoun subject becomes "of" + object pronoun behind it;
// a dative before the verb becomes the subject (the Spanish subject the
// candidate); "a" + pronoun pairs doubling an object fold into a neighbour.
//
// Every deletion, move and join goes through the sentence edits, which keep
// the stored positions on their words and set those naming a deleted word
// to -1; positions are re-read after each edit.
#include <algorithm>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/transfer/of_arguments.h"
#include "engine/spanish_english/transfer/subject_object_arbitration.h"

namespace es_en {

namespace {

using arbitration::Arb;
using clause_args::I16;

constexpr int16_t kObjectPronounForm = 2;
constexpr int16_t kDativeMarkPos = 432;
constexpr int16_t kNoDativeNounPos = 433;
constexpr char kSecondObjectSubCode = '\xE9';

struct Of : Arb {
  // Not the candidate, a pronoun reading with 5 'o', no 'R' or 'P' clitic.
  bool Free(int16_t x) const { return V(x) && x != C() && Has(x, 'm', 5, "o") && !L.HeldByR(x) && !L.HeldByP(x); }
  bool Separator(int16_t x) const { return V(x) && IsSeparatorAt(e(), x) != 0; }
  bool Count1(int16_t x) const { return SlotOf(x) != nullptr && SlotOf(x)->Count() == 1; }
  int16_t Start() const { return e()->clauseStart[k()]; }
  int16_t End() const { return e()->clauseEnd[k()]; }
  bool ObjectAgrees(int16_t x, int16_t mode = kAgreeNumberGender) const {
    return (V(O()) && AgreeAnyClassAt(e(), x, O(), mode) != 0) || HasObjectWithMark(e(), k(), 'S', -1) != 0;
  }
  bool PronounComplement(int16_t x) const { return V(x) && IsPronounComplement(e(), x, k()) != 0; }
  bool ObjectOnly(int16_t x) const { return V(x) && L.IsObj(x) && !L.IsSubj(x); }
  int32_t Id(int16_t x) const { return V(x) ? GetWordIdAt(e(), x) : 0; }
  // The first entry of the valency frame of the predicate alternative v has
  // an argument (test) and its subject flag.
  bool SubjectValency(int16_t v, bool validArgument) const {
    ValencySlot* f = clause_args::FirstValency(L.Alt(v));
    if (f == nullptr || SubjectFlag(*f) == 0) return false;
    return validArgument ? V(f->argumentPos) : f->argumentPos != 0;
  }
};

// Step 1: of two object slots of one predicate variant, the clitic goes.
void DropDuplicateObjects(const Of& s) {
  CEngine* e = s.e();
  GroupSlot* o = e->objects[s.k()];
  for (bool removed = true; removed;) {
    removed = false;
    for (int i = 0; i < kObjectSlots && s.V(o[i].word) && !removed; ++i) {
      for (int j = i + 1; j < kObjectSlots && s.V(o[j].word) && !removed; ++j) {
        if (o[i].word == o[j].word || o[i].predicatePos != o[j].predicatePos ||
            o[i].predicateVariant != o[j].predicateVariant)
          continue;
        const bool ci = s.Has(o[i].word, 'm', 5, "o"), cj = s.Has(o[j].word, 'm', 5, "o");
        if (ci && cj) continue;
        if (cj) {
          ClearObjectWord(e, s.k(), o[j].word, o[j].predicateVariant);
          removed = true;
        } else if (ci) {
          ClearObjectWord(e, s.k(), o[i].word, o[i].predicateVariant);
          removed = true;
        }
      }
    }
  }
}

// Step 2.1.2: the clitic agrees with a pronoun subject. False when it does not.
bool DativeOfPronounSubject(const Of& s, int16_t a) {
  CEngine* e = s.e();
  const int16_t subj = s.S();
  if (!s.HasClass(subj, 'm') ||
      UnifyFeatures(e, s.W(a), 'm', s.W(subj), 'm', '?', kFeaturePerson, kFeatureNumber, kFeatureGender,
                    kFeatureAnimacy) == 0)
    return false;
  if (!s.Has(subj, 'm', 3, "t")) {
    DeleteWordAt(e, a);
    return true;
  }
  SetPronounForm(e, a, kObjectPronounForm);
  BuildTranslationFormsAt(e, a);
  AddTranslationAt(e, a, "of", 0);
  MovePosition(e, a, I16(subj + 1));
  const int16_t moved = s.S();
  if (s.V(moved) && s.V(I16(moved + 1))) JoinPositionRange(e, moved, I16(moved + 1), moved);
  return true;
}

// Step 2.1.3: the dative becomes the subject. Answers the next position to
// scan, or -2 when the step does not apply.
int16_t DativeBecomesSubject(const Of& s, int16_t a) {
  CEngine* e = s.e();
  const int16_t subj = s.S();
  if ((s.V(I16(subj - 1)) && s.HasClass(I16(subj - 1), 'p')) || s.HasC() || !s.HasClass(subj, 'n') ||
      s.L.PVerbIn(16, "P") || s.L.HasP() || s.L.AltInfinitive(0) || !s.Agrees(subj) ||
      s.Has(subj, 'n', kNoDativeNounPos, "O"))
    return -2;
  s.SetC(subj);
  int16_t target = a;
  const int16_t before = I16(a - 1);
  if (a > s.Start() && s.HasClass(before, 'n') && (before == s.Start() || !s.HasClass(I16(a - 2), 'p'))) {
    CWordSlot* slot = s.SlotOf(before);
    CWord* last = slot->GetAt(slot->Count() - 1);
    e->wordInfo.InheritSpan(last != nullptr ? last->wordId : 0, s.Id(a));
    DeleteWordAt(e, a);
    target = before;
  }
  s.FirstSubject().word = target;
  GroupSlot g{};
  GetVerbPrepGovernmentAt(e, &g, s.P(), '*', 2, -1);
  SetSubjectSubCode(e, s.k(), g.subCode, -1);
  return I16(target - 1);
}

// Step 2.1: a dative clitic beside a subject. Answers the next position, or
// -2 when none of its sub-rules applied.
int16_t DativeAndSubject(const Of& s, int16_t a) {
  CEngine* e = s.e();
  if (!s.HasS() || s.L.IsSubj(a) || s.L.IsObj(a) || !s.Free(a) || !s.Has(a, 'm', 4, "beij")) return -2;
  const int16_t subj = s.S();
  if (s.ThirdPersonPronoun(a) && (s.HasClass(subj, 'n') || s.ThirdPersonPronoun(subj)) &&
      AgreeAnyClassAt(e, a, subj, 0) != 0) {
    const bool masculineNoun = s.W(subj) != nullptr && ApplyFeatureOp(e, s.W(subj), 'n', '?', kFeatureGender, 1, -1, 0,
                                                                      -1, 0, -1, 0) != 0;
    if (!(s.Has(a, 'm', 3, "v") && a < subj && masculineNoun)) {
      if (CHomonym* h = FirstHomonym(s.W(subj)); h != nullptr) h->grammarCode[kDativeMarkPos] = 'D';
      DeleteWordAt(e, a);
      return I16(a - 1);
    }
  }
  if (DativeOfPronounSubject(s, a)) return I16(a - 1);
  if (const int16_t next = DativeBecomesSubject(s, a); next != -2) return next;
  const int16_t cur = e->subClauseCur;
  const bool lastEntry = cur == e->subClauseLast;
  const bool beforeNext = cur >= -1 && cur + 1 < SUB_CLAUSE_MAX && cur + 1 <= e->subClauseLast &&
                          s.V(e->subClauses[cur + 1].verb) && subj < e->subClauses[cur + 1].verb;
  if (s.P() < subj && s.Role(subj) != 'S' && s.Agrees(a) && (lastEntry || beforeNext)) {
    s.FirstSubject().mark = 'E';
    DeleteWordAt(e, a);
    return I16(a - 1);
  }
  return -2;
}

// Step 2.2: a dative repeating a noun of the joined verb group. True when
// the clitic at a was deleted.
bool DativeRepeatsGroupNoun(const Of& s, int16_t a) {
  CEngine* e = s.e();
  const int16_t gF = s.L.gF(), gL = s.L.gL();
  if (a == s.C() || s.L.IsObj(a) || s.FirstCode(a, 19) == 'I' || !s.Free(a) || !s.Has(a, 'm', 4, "beij") ||
      gF >= gL || !s.SubjectValency(gF, false))
    return false;
  CWord* noun = s.L.Alt(gF);
  for (int16_t v = I16(gL - 1); v > gF; --v) {
    if (s.L.Alt(v) != nullptr && WordHasClass(e, s.L.Alt(v), 'n') != 0) {
      noun = s.L.Alt(v);
      break;
    }
  }
  if (noun == nullptr || WordHasClass(e, noun, 'n') == 0 || WordsAgree(e, noun, 'n', s.W(a), 'm', 0) == 0)
    return false;
  DeleteWordAt(e, a);
  return true;
}

// Step 2.3: a clitic repeating the object. -2 when it does not apply.
int16_t CliticRepeatsObject(const Of& s, int16_t a) {
  CEngine* e = s.e();
  if (!s.HasO() || s.L.IsSubj(a) || s.L.IsObj(a) || !s.Free(a) || !s.Has(a, 'm', 4, "ed") ||
      s.Has(a, 'm', 3, "x") || !s.ObjectAgrees(a, kAgreePerson))
    return -2;
  const int16_t o = s.O();
  RestrictFeaturesAt(e, a, o, 0);
  if (TestFreeNominal(e, o) != 0 || IsClauseOpenerAt(e, o) != 0 || o >= s.P()) {
    DeleteWordAt(e, a);
  } else {
    GroupSlot* objects = e->objects[s.k()];
    objects[1] = objects[0];
    objects[1].word = a;
    objects[1].mark = 'D';
  }
  return I16(a - 1);
}

// Step 2.4: "a" + stressed pronoun doubling the object. -2 when it does not apply.
int16_t StressedPronounDoublesObject(const Of& s, int16_t a) {
  CEngine* e = s.e();
  const int16_t before = I16(a - 1);
  if (!s.HasO() || s.L.IsObj(a) || !s.InLevel(before) || !s.Has(a, 'm', 4, "fhij") || !s.HoldsA(before) ||
      !s.Count1(a) || s.Role(a) == 'S' || !s.ObjectAgrees(a) || !s.Has(a, 'm', 3, "OP"))
    return -2;
  if (s.V(I16(a + 1))) e->wordInfo.MergeSpans(s.Id(a), s.Id(I16(a + 1)));
  DeleteWordAt(e, a);
  if (s.V(a)) e->wordInfo.MergeSpans(s.Id(before), s.Id(a));
  DeleteWordAt(e, before);
  return I16(a - 3);
}

// Step 2: the clitics before the predicate, from right to left.
void CliticsBeforePredicate(const Of& s) {
  for (int16_t a = I16(s.P() - 1); a >= 0 && a >= s.Start() && s.V(a) && a < s.P();) {
    if (const int16_t next = DativeAndSubject(s, a); next != -2) {
      a = next;
      continue;
    }
    if (DativeRepeatsGroupNoun(s, a)) {
      a = I16(a - 1);
      if (a < 0 || a < s.Start()) return;
    }
    if (const int16_t next = CliticRepeatsObject(s, a); next != -2) {
      a = next;
      continue;
    }
    if (const int16_t next = StressedPronounDoublesObject(s, a); next != -2) {
      a = next;
      continue;
    }
    a = I16(a - 1);
  }
}

// Step 3: "a" + pronoun after the predicate.
void PronounsAfterPredicate(const Of& s) {
  CEngine* e = s.e();
  for (int16_t b = I16(s.P() + 1); s.V(b) && b <= s.End();) {
    const int16_t b1 = I16(b - 1), b2 = I16(b - 2), b3 = I16(b - 3);
    if (s.HasO() && !s.L.IsObj(b) && !s.L.IsSubj(b) && s.Has(b, 'm', 4, "fhij") && s.Has(b, 'm', 5, "o") &&
        s.HoldsA(b1) && s.Count1(b) && s.Role(b) != 'S' && s.V(b2)) {
      e->wordInfo.InheritSpan(s.Id(b2), s.Id(b1));
      DeleteWordAt(e, b1);
      e->wordInfo.InheritSpan(s.Id(b2), s.Id(b1));
      DeleteWordAt(e, b1);
      continue;
    }
    if (s.ObjectOnly(b3) && s.PronounComplement(b) && s.Separator(b2) && s.HoldsA(b1) &&
        JoinPositionRange(e, b3, b, b3) != nullptr) {
      b = b2;
      continue;
    }
    b = I16(b + 1);
  }
}

// Step 4: "a" + pronoun beside an object before the predicate. The object
// slot is asked first: the pronoun test costs more.
void PronounsBesideObject(const Of& s) {
  CEngine* e = s.e();
  for (int16_t j = std::max<int16_t>(s.Start(), 0); s.V(j) && j < s.P(); j = I16(j + 1)) {
    if (s.ObjectOnly(I16(j - 3)) && s.PronounComplement(j) && s.Separator(I16(j - 2)) && s.HoldsA(I16(j - 1))) {
      AllowPluralAt(e, I16(j - 3));
      if (JoinPositionRange(e, I16(j - 3), j, I16(j - 3)) != nullptr) j = I16(j - 3);
    }
    if (s.ObjectOnly(I16(j + 3)) && s.PronounComplement(j) && s.Separator(I16(j + 1)) && s.HoldsA(I16(j + 2))) {
      AllowPluralAt(e, I16(j + 3));
      JoinPositionRange(e, j, I16(j + 3), I16(j + 3));
    }
  }
}

// Step 5: the subject of a joined predicate belongs to its first verb.
void JoinedPredicateSubject(const Of& s) {
  const int16_t gF = s.L.gF(), gL = s.L.gL();
  if (!s.HasS() || s.S() >= s.P() || HasSubjectForVariant(s.e(), s.k(), gL) == 0 || gF >= gL ||
      !s.SubjectValency(gF, true) || s.FirstCode(s.S(), 19) == 'I')
    return;
  CWord* next = s.L.Alt(I16(gF + 1));
  if (next != nullptr && (WordHasClass(s.e(), next, 'm') != 0 || WordHasClass(s.e(), next, 'n') != 0)) return;
  s.FirstSubject().predicateVariant = gF;
}

// The first object slot on clitic x of the predicate's last verb.
void CliticAsObject(const Of& s, int16_t x, char subCode) {
  GroupSlot& o = s.e()->objects[s.k()][0];
  o.predicatePos = s.P();
  o.predicateVariant = s.L.gL();
  o.subCode = subCode;
  o.word = x;
}

// The tests steps 6 and 7 share: no direct-object government, the clitic at
// x not right after another clitic of the level, an object clitic.
bool ObjectClitic(const Of& s, int16_t x, int16_t gap) {
  CEngine* e = s.e();
  CWord* last = s.L.Alt(s.L.gL());
  if (last != nullptr && HasVerbGovernment(e, last, 'A', 2, -1) != 0) return false;
  const int16_t pc = s.L.PClitic(), rc = s.L.RClitic();
  if ((s.V(pc) && s.P() == pc + gap) || (s.V(rc) && s.P() == rc + gap)) return false;
  return !s.Has(x, 'm', 3, "x") && s.Has(x, 'm', 4, "ed");
}

// Steps 6 and 7: a clitic just before the verb (or two before it, behind
// the subject) is its object.
void CliticBeforeVerbAsObject(const Of& s) {
  CEngine* e = s.e();
  const int16_t x = I16(s.P() - 1);
  if (s.HasS() && s.InLevel(x) && !s.L.IsSubj(x) && !s.HasO() && ObjectClitic(s, x, 1)) {
    const int16_t subj = s.S();
    if (GetSubjectCode(e, s.k(), -1) == 'a' && AgreesAt(e, x, 'm', subj, 'n', 0) != 0 && s.P() < subj) {
      MovePosition(e, x, subj);
      const int16_t at = s.S(), clitic = I16(at - 1);
      AddTranslationAt(e, clitic, ",", 1);
      JoinPositionRange(e, clitic, at, at);
    } else {
      CliticAsObject(s, x, '0');
    }
    return;
  }
  const int16_t y = I16(s.P() - 2);
  if (s.HasS() && s.InLevel(y) && s.L.IsSubj(x) && !s.L.IsSubj(y) && !s.HasO() && ObjectClitic(s, y, 2))
    CliticAsObject(s, y, kSecondObjectSubCode);
}

}  // namespace

void TranslateOfArguments(CEngine* engine, int16_t k) {
  if (engine == nullptr || !clause_args::ValidLevel(k) || engine->sentence == nullptr) return;
  const Of s{{{engine, k, 0}}};
  if (!s.V(s.P())) return;
  DropDuplicateObjects(s);
  CliticsBeforePredicate(s);
  if (!s.V(s.P())) return;
  PronounsAfterPredicate(s);
  PronounsBesideObject(s);
  if (!s.V(s.P())) return;
  JoinedPredicateSubject(s);
  CliticBeforeVerbAsObject(s);
}

}  // namespace es_en
