// Subject fit tests.
#include "engine/spanish_english/core/subject_fit.h"

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/rule_services.h"

namespace es_en {

using namespace valency_positions;

namespace {

// A level out of range reads no array and gives -1, which the callers then put to Valid like any
// other predicate position.
int16_t PredicateOf(CEngine* e, int k) { return k >= 0 && k < CLAUSE_LEVELS ? e->predicate[k] : I16(-1); }
// Valid comes first, so a neighbour such as p - 1 = -1 at the sentence start is answered without
// the clause lookup.
bool InLevel(CEngine* e, int p, int k) { return Valid(e, p) && IsWordInClause(e, I16(p), I16(k)) != 0; }
bool PrepositionAt(CEngine* e, int p) { return IsClassAt(e, p, 'p'); }
CWord* Alt(CEngine* e, int p, int a) { return GetWordAtAlt(e, I16(p), I16(a)); }

// The first alternative at P has a verb row of plural number.
bool PluralVerbRow(CEngine* e, int pred) {
  return WordHasVerbFeatureRow(e, Alt(e, pred, 0), kFeatureNumber, 2, -1, 0, -1, 0) != 0;
}

// Step 3: after the preposition of class 'y' only a joined plural group.
bool FailsAfterY(CEngine* e, CWordSlot* slot, int p, int pred) {
  // True means refusal, and one missing condition is enough: third above second in the slot, a
  // plural row in the predicate, and a possible plural at p. With second 0 and third 0 the first
  // test already refuses.
  return slot->third <= slot->second || !PluralVerbRow(e, pred) || CanBePluralAt(e, p, 0) == 0;
}

bool Bracketed(CEngine* e, CWordSlot* slot, int p) {
  const int n = slot->Count();
  // The brackets must be the first and last alternatives, for example 0 and 2 of three. A single
  // alternative cannot match both letters; for it the enclosure mark is asked below.
  if (n > 0 && WordGetClassLetter(e, Alt(e, p, 0)) == '(' && WordGetClassLetter(e, Alt(e, p, n - 1)) == ')')
    return true;
  return GetEnclosureMarkAt(e, I16(p)) == '(' && n == 1;
}

}  // namespace

// Each step can only refuse; 1 is reached by passing them all.
int16_t CheckSubjectCandidateAfter(CEngine* e, int16_t p, int16_t a, int16_t k) {
  CWordSlot* slot = WordListStage(e) ? nullptr : GetSlotAt(e, p);
  CWord* w = WordAt(e, p);
  if (slot == nullptr || w == nullptr) return 0;
  if (!IsClass(e, w, 'n') && !HasIn(e, w, 'm', 4, "ahij")) return 0;
  const int pred = PredicateOf(e, k);
  if (a < p && PrepositionAt(e, p - 1)) {
    if (!HasInAt(e, p - 1, 'p', 2, "e1") && RoleAt(e, p - 1) != 'S') return 0;
    // After a preposition the candidate may not stand behind the predicate. Without a valid
    // predicate this test is skipped.
    if (Valid(e, pred) && p > pred) return 0;
    if (PrepClassAt(e, p - 1) == 'y' && FailsAfterY(e, slot, p, pred)) return 0;
  }
  if (Bracketed(e, slot, p)) return 0;
  // A noun with this 'q' is refused only when the level has a valid predicate; without one it
  // stays a candidate.
  return Has(e, w, 'n', kPosSecondSemantic, 'q') && Valid(e, pred) ? 0 : 1;
}

namespace {

constexpr int16_t kFits = 0;
constexpr int16_t kDoesNotFit = 1;

// Step 4, pronouns; the answer.
int16_t PronounFit(CEngine* e, CWord* w, int p, int pred) {
  const bool valid = Valid(e, pred);
  if (HasIn(e, w, 'm', 4, "bei") && valid && p < pred) return kFits;
  if (Has(e, w, 'm', 5, 't')) return kFits;
  if (valid && p > pred) return kFits;
  // Here the predicate is invalid or not before p. At least one word must lie between: with p = 2
  // a predicate at 3 does not fit, while one at 4 leads on to the pronoun at 3. A predicate of -1
  // also ends here.
  if (!(pred > p + 1)) return kDoesNotFit;
  if (!HasInAt(e, pred - 1, 'm', 4, "bei")) return kDoesNotFit;
  // Two pronouns before the predicate: p fits only if it agrees with the one directly before the
  // predicate.
  return AgreesAt(e, p, 'm', pred - 1, 'm', 0) != 0 ? kFits : kDoesNotFit;
}

// Step 15: a noun with an adjective of 32 '3' or 'S', or a determiner of
// position 8 'e', right after the current alternative.
bool ModifiedAfterCurrent(CEngine* e, CWordSlot* slot, int p) {
  // current + 1 can lie past the last alternative, hence the null test.
  CWord* next = Alt(e, p, slot->current + 1);
  return next != nullptr && (HasIn(e, next, 'a', kPosSecondSemantic, "3S") || FirstOf(e, next, 's', 8) == 'e');
}

// Steps 10 to 19 for a noun with a valid predicate.
int16_t NounFit(CEngine* e, CWord* w, CWordSlot* slot, int p, int k, int pred) {
  // The order of the tests matters, as the first one that applies decides. A noun accepted by the
  // numeral test, for instance, is never asked for position 9 'T'.
  const bool flag4 = HasGovernmentFlag4At(e, I16(pred)) != 0;
  const bool numeralFirst = WordIsNumeral(e, Alt(e, p, 0)) != 0;
  if (!flag4 && HasIn(e, w, 'n', 65, "atuy") && numeralFirst) return kFits;
  if (Has(e, w, 'n', 65, 'v') && FirstOf(e, w, 'n', 10) == 'b') return kDoesNotFit;
  if (Has(e, w, 'n', 9, 'T')) return kDoesNotFit;
  // From here on the noun has 'q' at the second semantic position and no 'q' at 65, so the later
  // tests concern only such nouns.
  if (Has(e, w, 'n', 65, 'q') || !Has(e, w, 'n', kPosSecondSemantic, 'q')) return kFits;
  if (HasInAt(e, pred, 'v', kPosVerbFamily, "5AET")) return kDoesNotFit;
  if (Has(e, w, 'n', 31, 'b') || ModifiedAfterCurrent(e, slot, p)) return kDoesNotFit;
  if (HasIn(e, w, 'n', 65, "hatuygj") || Has(e, w, 'n', 31, 'c')) return kDoesNotFit;
  if (Has(e, w, 'n', 65, 'K')) return kFits;
  const int16_t nine = FirstOf(e, w, 'n', 9);
  if (nine == 'D' || nine == 'T') return kDoesNotFit;
  // The 'd' word counts only inside the same clause, whereas the 'j' word in the next test counts
  // across a clause border too.
  if (InLevel(e, p + 1, k) && HasAt(e, p + 1, 'd', 2, 'b')) return kDoesNotFit;
  if (Valid(e, p + 1) && HasInAt(e, p + 1, 'j', 2, "cjk")) return kDoesNotFit;
  return HasInAt(e, pred, 'v', 13, "oz") || HasInAt(e, pred, 'v', 131, "oz") ? kDoesNotFit : kFits;
}

}  // namespace

int16_t TestNominalSubjectFit(CEngine* e, int16_t p, int16_t k) {
  CWordSlot* slot = WordListStage(e) ? nullptr : GetSlotAt(e, p);
  CWord* w = WordAt(e, p);
  if (slot == nullptr || w == nullptr) return kDoesNotFit;
  const bool pronoun = IsClass(e, w, 'm');
  if (pronoun && !HasIn(e, w, 'm', 4, "beij")) return kDoesNotFit;
  // An infinitive in a slot of role 'S' is accepted before the preposition and predicate are
  // looked at, so it fits even at a level without a valid predicate. It may be the first
  // alternative, or the second after a 'p' with 'R' at position 20.
  if (slot->role == 'S') {
    CWord* first = Alt(e, p, 0);
    if (!IsClass(e, first, 'p') && WordIsInfinitive(e, first) != 0) return kFits;
    if (FirstOf(e, first, 'p', 20) == 'R' && WordIsInfinitive(e, Alt(e, p, 1)) != 0) return kFits;
  }
  const bool prepositionBefore = InLevel(e, p - 1, k) && PrepositionAt(e, p - 1);
  if (prepositionBefore && !HasAt(e, p - 1, 'p', 2, 'e')) return kDoesNotFit;
  const int pred = PredicateOf(e, k);
  // Pronouns branch off before the predicate is checked, because PronounFit has an answer of its
  // own for an invalid one.
  if (pronoun) return PronounFit(e, w, p, pred);
  if (!IsClass(e, w, 'n')) return kDoesNotFit;
  if (Has(e, w, 'n', kPosSecondSemantic, 'H') && Has(e, Alt(e, p, slot->third), 'n', kPosSecondSemantic, 'q')) return kDoesNotFit;
  if (!Valid(e, pred)) return kDoesNotFit;
  const bool pluralNumeralAfterY = InLevel(e, p - 1, k) && PrepClassAt(e, p - 1) == 'y' &&
                                   WordIsNumeral(e, Alt(e, p, 0)) != 0 && CanBePluralAt(e, p, 0) != 0 &&
                                   HasGovernmentFlag4At(e, I16(pred)) == 0;
  // A preposition with 'e' passed the earlier test, but that alone helps only pronouns. A noun
  // behind a preposition goes on only as a plural numeral after class 'y'.
  if (!pluralNumeralAfterY && prepositionBefore) return kDoesNotFit;
  return NounFit(e, w, slot, p, k, pred);
}

}  // namespace es_en
