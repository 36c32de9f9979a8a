// SearchSubjectBeforePredicate: three leftward scans from the predicate,
// strict, accepting and loose; the first may note a noun as the fallback.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/subject_search_terms.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace subject_terms;

namespace {

struct CBefore {
  CEngine* e;
  int k, start, pred;
  CWord* v;          // the predicate's secondary alternative
  CWordSlot* slot;   // the predicate's slot
  CExpectedSubject* memo;  // the caller's, or null
  int expected = -1; // scan 1's expected subject, once known
  bool expectedKnown = false;

  bool InLevel(int p) const { return Valid(e, p) && IsWordInClause(e, I16(p), I16(k)) != 0; }
  bool Noun(int p) const { return Valid(e, p) && IsNounAt(e, I16(p)) != 0; }
};

int SlotCount(CEngine* e, int p) {
  CWordSlot* s = GetSlotAt(e, I16(p));
  return s != nullptr ? s->Count() : 0;
}

// The predicate's expected subject: the level's subject, else the one that
// the predicate's frames give (the stored subject word is put back).
int ExpectedSubject(CBefore& b) {
  if (b.expectedKnown) return b.expected;
  CEngine* e = b.e;
  b.expectedKnown = true;
  if (HasSubject(e, I16(b.k), -1) != 0) return b.expected = e->subjects[b.k][0].word;
  return b.expected = AskExpectedSubject(e, b.k, b.memo).word;
}

// Rule 3 of scan 2: after a verb of saying, a quoted stretch before a comma.
bool QuotedBeforeComma(const CBefore& b, int p) {
  CWordSlot* s = GetSlotAt(b.e, I16(p));
  return IsSayingVerb(b.e, b.pred) && IsComma(b.e, p + 1) && s != nullptr && s->Count() > 0 &&
         WordGetClassLetter(b.e, s->GetAt(s->Count() - 1)) == '"';
}

// Rule 5 of scan 2: a free nominal followed by a comma and a clitic object.
bool NominalBeforeClitic(const CBefore& b, int p) {
  CEngine* e = b.e;
  if (p + 3 != b.pred || !IsComma(e, p + 1) || HasCommaMark(e, p) || CodeAt(e, p, 17) == 'c') return false;
  if (TestFreeNominal(e, I16(p)) == 0 || SlotCount(e, p) >= 4) return false;
  return PronounCode4In(e, p + 2, "bei") || PronounCode4In(e, p + 2, "ed");
}

bool AdverbBeforeCommaPredicate(const CBefore& b, int p) {
  return Valid(b.e, p + 1) && IsAdverbAt(b.e, I16(p + 1)) != 0 && IsComma(b.e, b.pred - 1);
}

bool ClassARefuses(const CBefore& b, int p, const char* animacy) {
  return VerbClassA(b.e, b.v) && !NounSemIn(b.e, p, "apnxy") && !PronounAnimacyIn(b.e, p, animacy);
}
bool ClassBRefuses(const CBefore& b, int p, const char* animacy) {
  return VerbClassB(b.e, b.v) && !NounSemIn(b.e, p, "lgxy") && !PronounAnimacyIn(b.e, p, animacy);
}

// Rule 13 of scan 1: the expected subject that cannot head a noun group is
// passed over in three cases.
bool PassExpectedSubject(CBefore& b, int p) {
  CEngine* e = b.e;
  const int start = b.start, pred = b.pred;
  if (start < p && Accepted(e, start, start, b.k) && CodeAt(e, start, 19) == 'T' && Valid(e, start - 2) &&
      VerbCode130Is2At(e, I16(start - 2)) != 0 &&
      (PronounCode3(e, start - 1, 'q') || (Valid(e, start - 1) && GetSubordinatorCode3At(e, I16(start - 1)) == 'e')) &&
      Agrees(e, start, pred))
    return true;
  if ((PronounCode5(e, p, 't') || WordHasPronAdjectiveCode5(e, FirstAlt(e, p), 'q') != 0) && b.InLevel(pred + 1) &&
      Accepted(e, pred + 1, e->clauseStart[b.k], b.k) && Agrees(e, pred + 1, pred))
    return true;
  if (PronounCode3(e, p, 'q') && HasGovernmentFlag4At(e, I16(pred)) == 0 && b.slot->third == b.slot->second + 1) {
    const bool nounNear = (b.InLevel(pred + 1) && b.Noun(pred + 1)) || (b.InLevel(pred - 1) && b.Noun(pred - 1)) ||
                          (b.InLevel(pred + 2) && GetPrepositionCode3At(e, I16(pred + 1)) == 'a' && b.Noun(pred + 2) &&
                           IsNominalAtEx(e, I16(pred + 2), I16(b.k)) != 0);
    return !nounNear;
  }
  return false;
}

// Rules 11 and 12 of scan 1: a relative pronoun at the level start before a
// predicate with a '*' frame of flag 2.
bool LeavesAtRelativeStart(CBefore& b, int p, int expected) {
  CEngine* e = b.e;
  CWord* w = b.slot->GetAt(b.slot->third);
  if (w == nullptr || HasVerbGovernment(e, w, '*', 2, -1) == 0) return false;
  if (!(expected == -1 || expected == p) || p != b.start || !PronounCode3(e, b.start, 'q')) return false;
  // The thing the relative names can only be the object of a verb that
  // takes one: "la casa que existe" is the house that exists, "lo que
  // ocurre" what happens.
  if (!GroupTakesObject(e, b.pred)) return false;
  if (CodeAt(e, b.start, 19) == 'L' && Role(e, b.start) != 'S') return true;
  if (PronounAnimacyIn(e, b.start, "i") && b.pred == e->clauseEnd[b.k] && b.pred == b.start + 1 &&
      b.slot->third == b.slot->second)
    return !(Valid(e, b.pred + 1) && IsSeparatorAt(e, I16(b.pred + 1)) != 0) && Role(e, b.start) != 'S';
  return false;
}

constexpr int kLeave = -2;

// Scan 1 (strict): the position found, -1 to give up, kLeave for scan 2.
int StrictScan(CBefore& b, int16_t* fallback) {
  CEngine* e = b.e;
  bool g = false, l = false, t = false;
  int c = 0;
  for (int p = b.pred - 1; p >= b.start && p >= 0; --p) {
    if (IsConjunctionAt(e, I16(p)) != 0 && !g) return -1;
    if (WordGetClassLetter(e, FirstAlt(e, p)) == ',' && IsAdverbAt(e, I16(p)) == 0 && (g || SlotCount(e, p) == 1)) {
      g = !g, l = !l, t = !t;
      ++c;
    }
    if ((Role(e, p) == 'S' || CodeAt(e, p, 405) == 'A') && g && l && IsComma(e, p + 1)) l = !l;
    bool unmatched = false;
    const int skipped = SkipBrackets(e, p, b.start, &unmatched);
    if (unmatched) return kLeave;
    if (skipped != p) g = l = false, p = skipped;
    if (g && t && l && c <= 2 && !HasCommaMark(e, p)) continue;
    if (!Accepted(e, p, b.start, b.k) || !Agrees(e, p, b.pred) || (p == b.expected && PronounCode3(e, p, 'q'))) {
      if (HasCommaMark(e, p)) t = !t;
      continue;
    }
    if (fallback != nullptr) *fallback = I16(p);
    if (ClassARefuses(b, p, "ax") && !NounCode32(e, p, 'm') && !NounCode32(e, p, 'a') && !NounCode32(e, p, 'o'))
      return kLeave;
    if (ClassBRefuses(b, p, "ix")) return kLeave;
    const int expected = ExpectedSubject(b);
    if (LeavesAtRelativeStart(b, p, expected)) return kLeave;
    if (p == expected && RunCanHeadNounGroup(e, GetWordAt(e, I16(p))) == 0 && PassExpectedSubject(b, p)) continue;
    return p;
  }
  return kLeave;
}

// Scan 2 (accepting): kLeave when it ends without a result.
int AcceptingScan(const CBefore& b) {
  CEngine* e = b.e;
  for (int p = b.pred - 1; p >= b.start && p >= 0; --p) {
    bool unmatched = false;
    p = SkipBrackets(e, p, b.start, &unmatched);
    if (unmatched) return kLeave;
    if (!Accepted(e, p, b.start, b.k) || QuotedBeforeComma(b, p)) continue;
    if (!Agrees(e, p, b.pred) || AdverbBeforeCommaPredicate(b, p) || NominalBeforeClitic(b, p)) continue;
    if (ClassARefuses(b, p, "a") || ClassBRefuses(b, p, "i")) continue;
    if (p + 3 < b.pred && IsPrepositionAt(e, I16(p + 1)) != 0 && b.Noun(p + 2)) return p;
    CWordSlot* s = GetSlotAt(e, I16(p));
    const int cur = s->current;
    if (s->third > cur + 2 && IsPrepositionAtAlt(e, I16(p), I16(cur + 2)) != 0 &&
        (IsAdjectiveAtAlt(e, I16(p), I16(cur + 1)) != 0 || WordIsParticiple(e, s->GetAt(cur + 1)) != 0))
      return p;
  }
  return kLeave;
}

// Scan 3 (loose): -1 when it ends without a result.
int LooseScan(const CBefore& b) {
  CEngine* e = b.e;
  for (int p = b.pred - 1; p >= b.start && p >= 0; --p) {
    bool unmatched = false;
    p = SkipBrackets(e, p, b.start, &unmatched);
    if (unmatched) return -1;
    if (ClassBRefuses(b, p, "i") || !NounSemIn(e, p, "apnxy") || QuotedBeforeComma(b, p)) continue;
    if (b.start < p && Valid(e, p - 1) && IsPrepositionAt(e, I16(p - 1)) != 0 && Role(e, p - 1) != 'S') continue;
    if (!Agrees(e, p, b.pred) || AdverbBeforeCommaPredicate(b, p) || NominalBeforeClitic(b, p)) continue;
    return p;
  }
  return -1;
}

}  // namespace

int16_t SearchSubjectBeforePredicate(CEngine* e, int16_t k, int16_t start, int16_t predicate, int16_t* fallback,
                                     CExpectedSubject* expected) {
  if (e == nullptr || e->sentence == nullptr || !IsClauseLevel(k) || !Valid(e, predicate)) return -1;
  if (IsInfinitiveWord(e, FirstAlt(e, predicate))) return -1;
  CBefore b{e, k, start, predicate, GetSecondaryAltAt(e, predicate), GetSlotAt(e, predicate), expected};
  int found = StrictScan(b, fallback);
  if (found == kLeave) found = AcceptingScan(b);
  if (found == kLeave) found = LooseScan(b);
  return I16(found);
}

}  // namespace es_en
