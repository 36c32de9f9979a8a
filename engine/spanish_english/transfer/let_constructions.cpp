// TranslateLetConstructions, steps 1 to 10: the predicate's verb rows
// narrowed by the candidate, the clitics, the object and the neighbouring
// clauses; and the row helpers of the let rules.
#include "engine/spanish_english/transfer/let_constructions.h"

#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/valency/relative_clauses.h"
#include "engine/spanish_english/valency/subject_agreement.h"

namespace es_en {

namespace let_rules {

// Both column tests have to hold on the same row; two rows that each satisfy one of them do not
// count. A null word has no row.
bool HasRow(CEngine* e, CWord* w, int16_t col, int16_t val, int16_t col2, int16_t val2) {
  if (w == nullptr) return false;
  for (int16_t j = 0; j < WordHomonymCount(e, w); ++j) {
    CHomonym* h = WordGetHomonym(e, w, j);
    if (h == nullptr || h->grammarCode[0] != 'v') continue;
    for (const FeatureRow& r : h->features.rows) {
      // A row whose first four columns are zero ends the list, so the rows behind it are not
      // looked at.
      if (r[0] == 0 && r[1] == 0 && r[2] == 0 && r[3] == 0) break;
      if ((r[col] & val) != 0 && (col2 < 0 || (r[col2] & val2) != 0)) return true;
    }
  }
  return false;
}

// A null word is skipped here and in the three helpers below, so the rules can pass First() or
// FirstAt() without testing it.
void KeepRows(CEngine* e, CWord* w, int16_t col, int16_t val, int16_t col2, int16_t val2) {
  if (w != nullptr) ApplyVerbFeatureOp(e, w, '&', col, val, col2, val2, -1, 0, -1, 0);
}
void LoseRows(CEngine* e, CWord* w, int16_t col, int16_t val, int16_t col2, int16_t val2) {
  if (w != nullptr) ApplyVerbFeatureOp(e, w, '-', col, val, col2, val2, -1, 0, -1, 0);
}
void KeepForms(CEngine* e, CWord* w, int16_t mask) {
  if (w != nullptr) RestrictVerbForm(e, w, mask);
}
void LoseForms(CEngine* e, CWord* w, int16_t mask) {
  if (w != nullptr) RemoveVerbForm(e, w, mask);
}

namespace {

constexpr int16_t kMark = 10;
constexpr int16_t kForms8464 = 196;
constexpr int16_t kForms84128 = 204;
// The form masks are sums of form bits: 49 is 1 + 16 + 32, 112 is 16 + 32 + 64, and 204 is 4 + 8 +
// 64 + 128.
constexpr int16_t kForms11632 = 49;
constexpr int16_t kForms163264 = 112;

bool Form8464(CEngine* e, int16_t x) { return IsValidPosition(e, x) != 0 && HasVerbForm8Or4Or64OrCompoundAt(e, x, 0) != 0; }

// Steps 1 to 3: mark-2 rows that the candidate or a clitic cannot agree
// with. The copy is detached: narrowing and testing it moves no position.
void DropMark2Rows(const LetLevel& t, int16_t subject) {
  CWord* first = t.First();
  CWordSlot* slot = t.L.Slot();
  if (first == nullptr || slot == nullptr || slot->second != 0 || !t.V(subject)) return;
  if (!HasRow(t.e(), first, kMark, 2)) return;
  // With the copy cut down to its mark-2 rows, the agreement test answers for those rows alone. If
  // it fails, they leave the real word and its other rows stay.
  CWord copy(*first);
  KeepRows(t.e(), &copy, kMark, 2);
  if (CanBeSubjectAt(t.e(), subject, &copy) == 0) LoseRows(t.e(), first, kMark, 2);
}

// The candidate, the reflexive clitic and the direct object clitic are tried in turn. Once one of
// them has cost the verb its mark-2 rows, the HasRow test ends the later calls at once.
void NarrowMark2(const LetLevel& t) {
  CEngine* e = t.e();
  DropMark2Rows(t, t.C());
  if (HasReflexiveClitic(e, t.k(), -1) != 0) DropMark2Rows(t, FindReflexiveCliticSlot(e, t.k(), -1).word);
  if (HasDirectObjectClitic(e, t.k(), -1) != 0) DropMark2Rows(t, FindDirectObjectCliticSlot(e, t.k(), -1).word);
}

// Step 4: the forms of a level-1 verb after level 0.
void Level1AfterLevel0(const LetLevel& t) {
  CEngine* e = t.e();
  const int16_t v0 = e->predicate[0], v1 = e->predicate[1], s1 = e->clauseStart[1];
  if (t.k() != 1 || !t.V(v1) || !Form8464(e, v1)) return;
  // The verb must be ambiguous: besides the forms Form8464 accepts, it needs a reading of form 1,
  // 16, 2 or 32. Otherwise there is nothing to decide between.
  if (HasVerbForm1Or16At(e, v1, 0) == 0 && HasPlainVerbForm2Or32At(e, v1, 0) == 0) return;
  CWord* first1 = t.FirstAt(v1);
  const int cur = e->subClauseCur;
  // The first matching case decides. For an infinitive in level 0 the verb two sub-clause entries
  // back is consulted instead, so with cur 3 it is entry 1.
  if (t.V(v0) && Form8464(e, v0)) {
    KeepForms(e, first1, kForms8464);
  } else if (t.V(v0) && first1 != nullptr && WordIsInfinitive(e, first1) != 0 && cur > 1 &&
             Form8464(e, t.EntryVerb(cur - 2))) {
    KeepForms(e, first1, kForms8464);
  } else if (t.Sub(s1, 2, "c")) {
    KeepForms(e, first1, kForms8464);
  } else if (t.V(v0) && (t.Sub(s1, 2, "j") || (t.V(s1) && WordHasCode(e, GetWordAt(e, s1), 'm', 3, 'K') != 0))) {
    if (Form8464(e, v0)) {
      KeepForms(e, first1, kForms8464);
    } else if (HasVerbForm1Or16At(e, v0, 0) != 0) {
      // Forms 4, 8, 64 and 128 are taken out, then just 1, 16 and 32 are kept, so a form in
      // neither mask, such as 2, goes as well.
      LoseForms(e, first1, kForms84128);
      KeepForms(e, first1, kForms11632);
    }
  }
}

// Step 5: the verb of the lead before level 1 takes the level's number.
void LeadTakesNumber(const LetLevel& t) {
  CEngine* e = t.e();
  const int16_t v1 = e->predicate[1], s = t.S();
  if (t.k() != 1 || CheckClauseLeadAt(e, 1, t.m(), -1) == 0) return;
  CWord* first1 = t.FirstAt(v1);
  if (first1 == nullptr) return;
  const int16_t before = I16(s - 1);
  const bool leadBefore = t.V(before) && IsClauseOpenerAt(e, before) != 0 && GetRoleAt(e, before) == 'S' &&
                          GetCodeOfClassAt(e, v1, 'v', 417) == 'i';
  // The lead is the word next to the clause start when it is an opener of role 'S' and the verb
  // has 'i' at code 417, otherwise the word two back: for s = 6, position 5 or 4.
  const int16_t h = leadBefore ? before : I16(s - 2);
  CWordSlot* slot = t.V(h) ? GetSlotAt(e, h) : nullptr;
  if (slot == nullptr) return;  // no lead word: nothing to narrow
  for (int16_t a = 0; a < slot->Count(); ++a) {
    CWord* w = slot->GetAt(a);
    // The first verb alternative that agrees in person is narrowed and ends the search; later
    // alternatives keep their rows.
    if (w == nullptr || WordHasClass(e, w, 'v') == 0 || PersonsCompatible(e, w, first1) == 0) continue;
    CWord model(*first1);
    KeepNumberCompatibleRows(e, w, &model);
    return;
  }
}

// Step 6: mode 'A', a relative clause whose antecedent has an article 'b'
// or a determiner 'a' / 'h' keeps its forms 16, 32, 64.
void AntecedentForms(const LetLevel& t) {
  CEngine* e = t.e();
  CWord* first1 = t.FirstAt(e->predicate[1]);
  if (t.k() != 1 || t.m() != 'A' || first1 == nullptr || HasVerbFormWithMark(e, first1, 0) == 0) return;
  int16_t head = -1, alt = -1, limit = -1, q = -1;
  if (FindRelativeAntecedent(e, 1, &head, &alt, &limit, &q, t.m()) == 0 || !t.V(head)) return;
  CWordSlot* slot = GetSlotAt(e, head);
  // The antecedent search hands back an alternative index, which is checked against the slot
  // before it is used; that alternative must be a noun.
  if (slot == nullptr || alt < 0 || alt >= slot->Count() || WordHasClass(e, slot->GetAt(alt), 'n') == 0) return;
  const int16_t left = ScanModifiersLeft(e, head, alt);
  // The modifier is looked for in the noun's own slot, so its index has to lie below the noun's.
  if (left < 0 || left >= alt) return;
  CWord* modifier = slot->GetAt(left);
  if (WordHasCode(e, modifier, 't', 3, 'b') != 0 || WordHasCodeIn(e, modifier, 's', 5, "ah") != 0)
    KeepForms(e, first1, kForms163264);
}

// Step 7: a first- or second-person pronoun object is not the verb's person.
void ObjectPerson(const LetLevel& t) {
  CEngine* e = t.e();
  const clause_args::Level& L = t.L;
  CWordSlot* slot = L.Slot();
  if (t.m() == 'X' || t.m() == 'T' || !L.HasObj() || L.HasC() || slot == nullptr) return;
  const int16_t o = L.ObjWord();
  if (IsPronounAt(e, o) == 0 || slot->third != slot->second) return;
  // The rule needs a filled valency entry, A or B, beside the object.
  if (!t.V(e->selectedValencyA[t.k()].argumentPos) && !t.V(e->selectedValencyB[t.k()].argumentPos)) return;
  CWord* object = GetWordAt(e, o);
  if (WordHasPronounFeatureRow(e, object, kFeaturePerson, 1, -1, 0, -1, 0) != 0) {
    LoseRows(e, t.First(), kFeaturePerson, 1);
  } else if (WordHasPronounFeatureRow(e, object, kFeaturePerson, 2, -1, 0, -1, 0) != 0) {
    // This is reached when the pronoun has no first-person row, so a pronoun with rows of both
    // persons costs the verb just its first-person rows.
    LoseRows(e, t.First(), kFeaturePerson, 2);
  }
}

// Step 8: the previous sub-clause's verb takes level 0's number.
void PreviousVerbNumber(const LetLevel& t) {
  CEngine* e = t.e();
  if (t.k() != 0 || t.m() == 'X' || CheckClauseLeadAt(e, 0, t.m(), -1) == 0) return;
  // With subClauseCur 0 the index is -1, EntryVerb answers -1 and FirstAt gives null, which ends
  // the step below.
  const int16_t verb = t.EntryVerb(e->subClauseCur - 1);
  CWord* previous = t.FirstAt(verb);
  CWord* first0 = t.FirstAt(e->predicate[0]);
  if (previous == nullptr || first0 == nullptr) return;  // no previous entry: nothing to narrow
  // A candidate of level 0 that cannot be the subject of the previous verb shows that the two
  // verbs need not share a number.
  if (t.L.HasC() && TestSubjectVerbAgreement(e, t.C(), verb) == 0) return;
  CWord model(*first0);
  KeepNumberCompatibleRows(e, previous, &model);
}

// Step 9: "first person singular" after a clause-initial adverb of code 2 '1'.
void FirstPersonAfterAdverb(const LetLevel& t) {
  CEngine* e = t.e();
  CWord* first0 = t.FirstAt(e->predicate[0]);
  // A candidate word blocks the rule, since it may be a subject of another person.
  if (t.k() != 0 || !HasRow(e, first0, kFeaturePerson, 1, kFeatureNumber, 1) || t.L.HasC()) return;
  const int16_t f = t.FirstSentenceWord();
  if (!t.V(f) || WordHasCode(e, GetWordAt(e, f), 'd', 2, '1') == 0) return;
  KeepRows(e, first0, kFeaturePerson, 1, kFeatureNumber, 1);
}

// Step 10: a first-person pronoun in an earlier sub-clause and another in
// level 0 keep a first-person singular verb.
bool HasPronounBP(CEngine* e, int16_t x) {
  return IsValidPosition(e, x) != 0 && WordHasCodeIn(e, GetWordAt(e, x), 'm', 3, "bP") != 0;
}

void FirstPersonAcrossClauses(const LetLevel& t) {
  CEngine* e = t.e();
  const int n = e->subClauseCur;
  const int16_t v0 = e->predicate[0], s = t.S(), sep = I16(s - 1);
  if (t.k() != 0 || n <= 0 || !t.V(v0)) return;
  const int16_t last = t.EntryVerb(n - 1), verb0 = t.EntryVerb(0), verb1 = t.EntryVerb(1);
  // The first and the last earlier verb both have to stand before level 0's verb, and a separator
  // directly before the clause start.
  if (!t.V(last) || !t.V(verb0) || last >= v0 || verb0 >= v0) return;
  if (!t.V(sep) || IsSeparatorAt(e, sep) == 0) return;
  if (!HasRow(e, t.FirstAt(verb0), kFeaturePerson, 1, kFeatureNumber, 1) ||
      !HasRow(e, t.FirstAt(v0), kFeaturePerson, 1, kFeatureNumber, 1))
    return;
  bool found = false;
  // The scan stops short of the second entry's verb and of the separator. Without a second entry
  // verb1 is -1, so no pronoun is found and the verb stays as it is.
  for (int16_t x = e->sentenceClauseStart; t.V(x) && x < verb1 && x < sep; ++x) {
    // Separators up to the first verb are passed over; one behind it ends the scan. With verb0 at
    // 3 and a separator at 5, position 4 is the last one tested.
    if (x > verb0 && IsSeparatorAt(e, x) != 0) break;
    if (HasPronounBP(e, x)) {
      found = true;
      break;
    }
  }
  if (!found) return;
  // The second pronoun may stand on either side of the verb, as the whole of level 0 is searched.
  for (int16_t x = s; t.V(x) && x <= e->clauseEnd[0]; ++x) {
    if (HasPronounBP(e, x)) {
      KeepRows(e, t.FirstAt(v0), kFeaturePerson, 1, kFeatureNumber, 1);
      return;
    }
  }
}

}  // namespace

// The steps narrow the same verb rows one after another, so each tests what the earlier ones left;
// reordering them can change the result. Each step checks its own level and mode.
void NarrowByNeighbours(const LetLevel& t) {
  NarrowMark2(t);
  Level1AfterLevel0(t);
  LeadTakesNumber(t);
  AntecedentForms(t);
  ObjectPerson(t);
  PreviousVerbNumber(t);
  FirstPersonAfterAdverb(t);
  FirstPersonAcrossClauses(t);
}

}  // namespace let_rules

void TranslateLetConstructions(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || !clause_args::ValidLevel(k)) return;
  // The level holds the engine pointer, level and mode, not rows, so the second group of steps
  // reads the verb as the first group left it.
  const let_rules::LetLevel t{clause_args::Level{e, k, mode}};
  let_rules::NarrowByNeighbours(t);
  let_rules::NarrowFormsAndImperative(t);
}

}  // namespace es_en
