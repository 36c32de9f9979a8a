// The clitic context of the subject search: which of the pronouns right
// before the predicate are its subject candidates. Rules b to h are tried in
// order when the nearer pronoun need not be the object; rule i otherwise.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_objects.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/transfer/predicate_subject_steps.h"

namespace es_en {

namespace predicate_args {
namespace {

using Outcome = CliticOutcome;

struct CliticContext {
  SubjectSearch& s;
  int P, cs, g;
  bool nonFinite;

  bool Fits(int x) const { return TestNominalSubjectFit(s.e, I16(x), s.k) == 0; }
  bool NotBefore(int x) const { return s.Valid(x) && x >= cs; }
  bool GroupPlus(int d) const { return s.Valid(g) && P == g + d; }
  bool ObjectFrame(int o) const { return NotBefore(o) && HasObjectFrameAt(s.e, I16(P), I16(o), s.k) != 0; }
  bool Agree(int a, char ca, int b, char cb) const {
    return s.Valid(a) && s.Valid(b) && AgreesAt(s.e, a, ca, b, cb, 0) != 0;
  }
  bool ThirdPerson(int x) const {
    return s.Valid(x) && HasPronounFeatureRowAt(s.e, I16(x), kFeaturePerson, 4, -1, 0, -1, 0) != 0;
  }
  bool PrepABefore(int x) const { return s.In(x) && s.PrepA(x); }

  // The third exception of rule g: a subject-form pronoun whose animacy
  // (1 animate, 0 not) equals 1 for verbs outside the 44 classes, 0 inside.
  bool SubjectFormException() const {
    // The two letters must come from one reading here, while the next line accepts any reading. A
    // pronoun with 'a' at both 4 and 7 is excepted before a verb without a code 44 class, and not
    // excepted before a verb with one.
    const bool animate = s.PronounWith(P - 1, 4, "ahij", 7, "a");
    const bool subjectForm = s.Pron(P - 1, 4, "ahij");
    return subjectForm && animate == !s.Code44(P);
  }

  bool RuleB() {
    if (!(s.Valid(P - 2) && s.Pron(P - 2, 4, "bei") && Fits(P - 2) && s.PronCode(P - 1, 19) == 'I' &&
          s.PronCode(P - 2, 19) != 'I' && s.first < s.cur && WordHasStarGovernmentFlag2(s.e, s.FirstW()) != 0))
      return false;
    s.Record(P - 1);
    if (!s.Full()) {
      // The candidate needs the government of the group's first word, not that of the current
      // alternative, so the slot is filled by hand instead of through Record, which would copy
      // s.tmpl. That is why the Full test has to stand here as well.
      GroupSlot g2{};
      GetVerbPrepGovernment(s.e, &g2, s.FirstW(), '*', 2, -1);
      g2.word = I16(P - 2);
      g2.predicatePos = I16(P);
      g2.predicateVariant = s.first;
      s.S(s.n++) = g2;
    }
    return true;
  }
  bool RuleC() {
    if (!ObjectFrame(P - 2)) return false;
    s.Record(P - 1);
    return true;
  }
  bool RuleD() {
    if (!NotBefore(P - 2) || GroupPlus(2) || !Fits(P - 2) || IsClauseOpenerAt(s.e, I16(P - 2)) != 0) return false;
    const bool agreeing = (s.Noun(P - 2) && Agree(P - 2, 'n', P - 1, 'm')) ||
                          (s.Pron(P - 2, 4, kObjectCases) && ThirdPerson(P - 2) && Agree(P - 2, 'm', P - 1, 'm'));
    if (!agreeing || (s.In(P - 3) && s.Prep(P - 3))) return false;
    if (!ThirdPerson(P - 1) || !s.Pron(P - 1, 5, "o") || s.PronCode(P - 1, 19) == 'I') return false;
    // Slot 0 is overwritten and n is set to 1, so all candidates collected before are dropped. The
    // caller then returns slot 0 without any ranking.
    s.S(0) = s.tmpl;
    s.S(0).word = I16(P - 2);
    s.S(1).word = s.S(2).word = -1;
    s.n = 1;
    return true;
  }
  bool RuleE() {
    if (!(PrepABefore(P - 3) && s.NounClass(P - 2, kSemanticPersons) && Agree(P - 2, 'n', P - 1, 'm') &&
          s.Pron(P - 1, 5, "o") && ThirdPerson(P - 1)))
      return false;
    s.Record(P - 2);
    return true;
  }
  bool RuleF() {
    if (!(PrepABefore(P - 3) && s.Pron(P - 1, 5, "o") && s.Pron(P - 2, 7, "ax") && Agree(P - 2, 'm', P - 1, 'm')))
      return false;
    // Record ignores the call once the slots are full, so with a single free slot only P - 2 is
    // kept.
    s.Record(P - 2);
    s.Record(P - 1);
    return true;
  }
  bool RuleG() {
    // This is the one way for rule G to fail, and so the one way to reach rule H.
    if (s.Pron(P - 1, 3, "u") && !s.Code44(P) && PredicateHasGovernmentSlots(s.e, I16(P)) == 0) return false;
    const bool excepted = (GroupPlus(1) && s.VerbCode(P, 16) == 'P') ||
                          (s.PronCode(P - 1, 19) == 'I' && !nonFinite) || SubjectFormException();
    // An excepted pronoun is not recorded, yet the rule still returns true and ends the chain.
    if (!excepted) s.Record(P - 1);
    return true;
  }
  bool RuleH() {
    if (!(NotBefore(P - 2) && s.Pron(P - 2, 4, "bei"))) return false;
    s.Record(P - 2);
    return true;
  }
  void RuleI() {
    if (!(s.In(P - 2) && s.Pron(P - 2, 4, "bei"))) return;
    // A preposition before the pair blocks P - 2, unless its first pronoun reading has 'I' at
    // letter 19.
    if (s.In(P - 3) && s.Prep(P - 3) && s.PronCode(P - 2, 19) != 'I') return;
    if (GroupPlus(2) || IsCliticOfRole(s.e, s.k, 'R', I16(P - 2)) != 0) return;
    s.Record(P - 2);
  }
};

bool NonFinitePredicate(SubjectSearch& s) {
  CWordSlot* slot = s.Slot(s.P);
  for (int a = 0; slot != nullptr && a < slot->Count(); ++a) {
    CWord* w = slot->GetAt(a);
    if (WordHasVerbFormOf(s.e, w, kInfinitiveForm) || WordHasVerbFormOf(s.e, w, kGerundForm) ||
        WordHasVerbFormOf(s.e, w, kImperativeForm) || s.CodeOf(w, 'v', 21) == 'I')
      return true;
  }
  return s.CodeOf(s.Alt(s.P, 0), 'v', kPosVerbFamily) == 't' && WordHasVerbFormOf(s.e, s.W(s.P), kParticipleForm) != 0;
}

}  // namespace

CliticOutcome ApplyCliticContext(SubjectSearch& s) {
  const int P = s.P, cs = s.Start();
  if (s.Full() || P <= cs || !s.Pron(P - 1, 4, "bei")) return Outcome::kGoOnWithStep11;
  // Goes on if P - 1 opens the clause, if no preposition stands at P - 2, or if the pronoun has
  // 'I' at letter 19.
  if (!(P - 2 < cs || !s.Prep(P - 2) || s.PronCode(P - 1, 19) == 'I')) return Outcome::kGoOnWithStep11;
  CliticContext c{s, P, cs, s.Group(), NonFinitePredicate(s)};
  GroupSlot accusative{};
  GetVerbPrepGovernmentAt(s.e, &accusative, I16(P), 'A', 4, -1);
  const bool tryBtoH = HasObjectFrameAt(s.e, I16(P), I16(P - 1), s.k) == 0 ||
                       (s.n == 0 && accusative.govCode == 0) || HasObject(s.e, s.k, -1) != 0 ||
                       c.ObjectFrame(P - 2) || s.Code44(P);
  if (!tryBtoH) {
    c.RuleI();
    return Outcome::kSkipStep11;
  }
  // The order matters because the first rule that returns true hides the later ones.
  if (c.RuleB() || c.RuleC()) return Outcome::kGoOnWithStep11;
  if (c.RuleD()) return Outcome::kReturned;
  if (c.RuleE() || c.RuleF() || c.RuleG() || c.RuleH()) return Outcome::kGoOnWithStep11;
  return Outcome::kSkipStep11;
}

}  // namespace predicate_args

}  // namespace es_en
