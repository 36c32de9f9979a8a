// Agreement of the predicate with its subject candidate: person of a subject
// that leads its own clause, gender of a first-person singular subject,
// animacy marks, and the unification on number and gender.
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/synthesis/verbs/verb_agreement.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/valency/subject_features.h"

namespace es_en {

using namespace verbs;

namespace {

// The animate verb mark filters alternatives of the predicate's slot, the inanimate object mark
// those of the candidate's position.
constexpr char kAnimateVerbMark[] = "\xCD";
constexpr char kInanimateObjectMark[] = "\xF0";
constexpr char kAnimateClasses[] = "apnxy";

// Removes gender g from column 7 unless some row of `by` admits it.
void DropGenderUnlessAdmitted(CEngine* e, CWord* first, CWord* by, int16_t g) {
  // The test reads kGender of `by`, while the removal works on kDictGender of the predicate
  // reading.
  if (VerbOp(e, by, '?', kGender, g) == 0) VerbOp(e, first, '-', kDictGender, g);
}

// Applies only when the candidate admits first person singular and the predicate reading has a
// person 1 row. The option "feminine" forces gender 2 and "both" leaves the genders alone.
// Otherwise a participle-like alternative, or the predicate reading itself, decides which genders
// stay.
void SettleFirstPersonGender(CEngine* e, int16_t p, int16_t k, CWord* first) {
  if (!AdmitsFirstPersonSingular(e, GetWordAt(e, k)) || !HasRow(e, first, kPerson, 1)) return;
  if (Option(e, "GenderForJe", "feminine")) {
    VerbOp2(e, first, 'x', kGender, 2, kDictGender, 2);
    return;
  }
  if (Option(e, "GenderForJe", "both")) return;
  CWordSlot* slot = GetSlotAt(e, p);
  CWord* a = slot->GetAt(slot->second);
  CWord* by = nullptr;
  // The alternative at `second` decides if its code 16 is P and it is either a participle or the
  // only one in its group (second == third).
  if (WordVerbCode16IsP(e, a) != 0 && (WordIsParticiple(e, a) != 0 || slot->second == slot->third))
    by = a;
  else if (GetCodeAt(e, p, 362) == 'v' && GetCodeAt(e, p, 366) == 'a')
    by = first;
  // With nothing to show the gender, gender 1 is the default.
  if (by == nullptr) {
    VerbOp2(e, first, 'x', kGender, 1, kDictGender, 1);
    return;
  }
  // Example: if `by` admits only gender 2, the first call removes 1 and the second leaves 2.
  DropGenderUnlessAdmitted(e, first, by, 1);
  DropGenderUnlessAdmitted(e, first, by, 2);
}

// Works in two passes: the candidate filters the predicate first, then a valid object filters what
// is left, but only when the candidate is a pronoun.
void MarkAnimacy(CEngine* e, int16_t level, int16_t p, int16_t k) {
  CWordSlot* slot = GetSlotAt(e, p);
  const bool animate = HasNounSemClassInAt(e, k, kAnimateClasses) != 0 || HasPronounAnimacyAt(e, k, 'a') != 0 ||
                       HasNounCode32InAt(e, k, "ao") != 0;
  if (animate)
    SlotKeepByShortCode(e, slot, kAnimateVerbMark);
  else
    SlotDropByShortCode(e, slot, kAnimateVerbMark, 0);
  const int16_t object = e->selectedValencyB[level].argumentPos;
  if (!Valid(e, object) || IsPronounAt(e, k) == 0) return;
  if (HasNounSemClassInAt(e, object, kAnimateClasses) != 0) {
    SlotKeepByShortCode(e, slot, kAnimateVerbMark);
    DropByShortCodeAt(e, k, kInanimateObjectMark, 0);
  } else {
    SlotDropByShortCode(e, slot, kAnimateVerbMark, 0);
    KeepByShortCodeAt(e, k, kInanimateObjectMark);
  }
}

// Number n and column list c of the unification, first match wins.
void ChooseUnification(CEngine* e, int16_t k, CWord* first, int16_t& n, int16_t& c) {
  CWordSlot* ks = GetSlotAt(e, k);
  c = 7;
  const int16_t code17 = GetCodeAt(e, k, 17);
  if (IsPluralOnlyTranslationAt(e, k) != 0) {
    n = 2;
    return;
  }
  // Needs a number 2 row in the predicate reading; without one the later tests still get their
  // turn.
  if ((code17 == ',' || code17 == 'c' || WordGetCode(e, ks->GetAt(ks->second), 12) == 'i') &&
      HasRow(e, first, kNumber, 2)) {
    n = 2;
    return;
  }
  if (LacksEnglishPluralAt(e, k) != 0) {
    n = 1;
    return;
  }
  // Counts only when the current alternative is the last of its group (second >= third).
  const bool massLike = (HasNounCode32InAt(e, k, "ys") != 0 || WordHasCode(e, GetWordAt(e, k), 'n', 65, '9') != 0 ||
                         HasNounCode32InAt(e, k, "i") != 0) &&
                        ks->second >= ks->third;
  if (!HasRow(e, first, kNumber, 1) && CanBePluralAt(e, k, 0) != 0 && !massLike) {
    n = 2;
    return;
  }
  // 3 is 1 and 2 combined, so number stays open unless the infinitive case below narrows it to 1
  // with column list 4.
  n = 3;
  const int16_t verb = FindNextVerbAlternative(e, k, -1);
  if (GetRoleAt(e, k) == 'S' && verb >= 0 && WordIsInfinitive(e, ks->GetAt(verb)) != 0) n = 1, c = 4;
}

}  // namespace

void AgreeWithCandidate(CEngine* e, int16_t level, char mode) {
  const int16_t p = e->predicate[level];
  const int16_t k = CandidateOf(e, level);
  CWordSlot* slot = GetSlotAt(e, p);
  CWord* first = FirstReading(e, p);
  if (slot == nullptr || first == nullptr || !Valid(e, k)) return;
  // Imperative rows go from every alternative of the slot, not just the first reading.
  for (int i = 0; i < slot->Count(); ++i) VerbOp(e, slot->GetAt(i), '-', kForm, kImperative);
  // A candidate with role 'S' is set to person 4, number 1 in both the plain and the dictionary
  // columns, before the unification reads them.
  if (GetRoleAt(e, k) == 'S') {
    VerbOp(e, first, '&', kPerson, 4);
    CWord* kw = GetWordAt(e, k);
    VerbOp2(e, kw, 'x', kPerson, 4, kNumber, 1);
    VerbOp2(e, kw, 'x', kDictPerson, 4, kDictNumber, 1);
  }
  SettleFirstPersonGender(e, p, k, first);
  MarkAnimacy(e, level, p, k);
  int16_t n = 3, c = 7;
  ChooseUnification(e, k, first, n, c);
  if (level == 1 && mode == 'A') VerbOp(e, first, 'x', kDictAnimacy, 3);
  // Runs after the gender and animacy steps have narrowed both sides, and before the
  // polite-pronoun rewrite, so it still sees the verb's own person.
  UnifyOnColumnsAt(e, k, first, n, c, -1);
  // The polite "usted", "ustedes" agree with a third-person verb in Spanish
  // but are "you" in English, which takes the second-person form.
  if (HasPronounCode3At(e, k, 'u') != 0 && IsPronounAt(e, k) != 0) VerbOp2(e, first, 'x', kPerson, 2, kDictPerson, 2);
  VerbOp(e, first, '&', kVerbMark, 1);
  // Comes last: p, k, slot and first were fetched at the top and are not read after this call.
  PromoteSubjectBeforePredicate(e, level);
}

}  // namespace es_en
