// SearchSubjectNearPredicate: the nearest agreeing subject left of the
// predicate outside comma insertions, else an inverted subject right of it.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/subject_search_terms.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace subject_terms;

namespace {

struct CNear {
  CEngine* e;
  int k, start, pred, end;
  bool agreeingNounSeen = false;
  // Not after a preposition, agreeing with the predicate, outside an insertion.
  bool Free(int p, bool parity) const { return !parity && NotAfterPreposition(e, p, k) && Agrees(e, p, pred); }
  bool PersonalSubjectPronoun(int p) const {
    return PronounAnimacyIn(e, p, "ax") && PronounCode4In(e, p, "ahij") && PronounCode5(e, p, 'p');
  }
};

// -1: stop with none; -2: go on; else the position found.
constexpr int kGoOn = -2;

int LeftStep(CNear& n, int p, bool parity) {
  CEngine* e = n.e;
  if (IsConjunctionAt(e, I16(p)) != 0 || FirstAltOpens(e, p)) return -1;
  if (!n.agreeingNounSeen && !parity && IsNounAt(e, I16(p)) != 0 && Agrees(e, p, n.pred)) n.agreeingNounSeen = true;
  if (NounSemIn(e, p, "apnxy") && (!NounSemIn(e, p, "lgxy") || NounCode32(e, p, 'i')) && n.Free(p, parity)) return p;
  if (n.PersonalSubjectPronoun(p) && n.Free(p, parity)) return p;
  return kGoOn;
}

// A level opener right after a noun that may still be its relative pronoun
// ("el perro que come pan"): its subordinator reading does not invert.
bool MayBeRelativeOfNoun(CEngine* e, int s) {
  return Valid(e, s) && Valid(e, s - 1) && PronounCode3(e, s, 'q') && IsNounAt(e, I16(s - 1)) != 0;
}

// Rule 6 of the rightward part: a single-class noun or pronoun after a
// predicate that takes its subject after it.
bool TakesSubjectAfter(const CNear& n, int p, bool parity) {
  CEngine* e = n.e;
  if (!(IsNounAt(e, I16(p)) != 0 || PronounCode4In(e, p, "ahij")) || HasSingleClassAt(e, I16(p)) == 0) return false;
  if (n.agreeingNounSeen || !NotAfterPreposition(e, p, n.k) || HasStarFlag2(e, n.pred)) return false;
  const int opener = e->clauseStart[1];
  const bool inverts = HasVerbCode134Or135InAt(e, I16(n.pred), "i") != 0 ||
                       (n.k == 1 && GetSubordinatorCode3At(e, I16(opener)) == 'e' && !MayBeRelativeOfNoun(e, opener));
  return inverts && Agrees(e, p, n.pred) && Accepted(e, p, n.start, n.k) && !parity;
}

int RightStep(const CNear& n, int p, bool parity) {
  CEngine* e = n.e;
  if (NounSemIn(e, p, "apnxy") && p != e->selectedValencyB[n.k].argumentPos) {
    // A place or firm name is inverted only after a verb of saying, written with a capital.
    const bool place = NounSemIn(e, p, "lgxy");
    if ((!place || (GetCaseMarkAt(e, I16(p)) == 'L' && IsSayingVerb(e, n.pred))) && n.Free(p, parity)) return p;
  }
  if (TakesSubjectAfter(n, p, parity)) return p;
  const bool personal = PronounAnimacyIn(e, p, "ax") && PronounCode5(e, p, 'p') &&
                        (PronounCode4In(e, p, "a") || (PronounCode4In(e, p, "ahij") && !PronounCode4In(e, p, "beij")));
  if (personal && n.Free(p, parity)) return p;
  if (PronounAnimacyIn(e, p, "ax") && PronounCode4In(e, p, "ahij") && WordGetCode(e, FirstAlt(e, p), 401) == 'U') {
    CWordSlot* slot = GetSlotAt(e, I16(p));
    CWord* head = slot != nullptr ? slot->GetAt(slot->third) : nullptr;
    if (head != nullptr && RunCanHeadNounGroup(e, head) != 0 && n.Free(p, parity)) return p;
  }
  return kGoOn;
}

int ScanRight(const CNear& n) {
  CEngine* e = n.e;
  bool parity = false;
  for (int p = n.pred + 1; p <= n.end && Valid(e, p); ++p) {
    if (IsConjunctionAt(e, I16(p)) != 0) return -1;
    if (Cls(e, p) == '-') return kGoOn;
    if (Cls(e, p) == ',') parity = !parity;
    if (FirstAltOpens(e, p)) return -1;
    const int found = RightStep(n, p, parity);
    if (found != kGoOn) return found;
  }
  return kGoOn;
}

// The final rule: a short level 1 opened by a capitalised word, with a noun
// right after its predicate.
int FinalRule(const CNear& n) {
  CEngine* e = n.e;
  if (n.k != 1 || CodeAt(e, e->clauseStart[1], 19) != 'L' || e->clauseEnd[1] != e->clauseStart[1] + 2) return -1;
  const int after = e->predicate[1] + 1;
  return Valid(e, after) && IsNounAt(e, I16(after)) != 0 && NounSemIn(e, after, "apnxy") && Agrees(e, after, n.pred)
             ? after
             : -1;
}

}  // namespace

int16_t SearchSubjectNearPredicate(CEngine* e, int16_t k, int16_t start, int16_t predicate, int16_t end) {
  if (e == nullptr || e->sentence == nullptr || !IsClauseLevel(k) || !Valid(e, predicate)) return -1;
  CNear n{e, k, start, predicate, end};
  bool parity = false;
  for (int p = predicate - 1; p >= start && p >= 0; --p) {
    if (Cls(e, p) == ',') parity = !parity;
    const int found = LeftStep(n, p, parity);
    if (found != kGoOn) return I16(found);
  }
  if (WordIsVerbOfTypeTd1(e, GetWordAt(e, predicate)) != 0) return -1;
  if (end >= predicate + 1) {
    const int found = ScanRight(n);
    if (found != kGoOn) return I16(found);
  }
  return I16(FinalRule(n));
}

}  // namespace es_en
