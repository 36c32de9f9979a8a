// SearchSubjectCandidate: an inverted subject right of the predicate, with
// the predicate's expected subject as a guide; a last resort for levels
// that have an object but no subject.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/subject_search_terms.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/slot_records.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace subject_terms;

namespace {

// What a step of the main scan does next.
enum class Next { kReturn, kEndOfPosition, kNextPosition, kLeave };

struct CCandidate {
  CEngine* e;
  int k, start, pred, end;
  int16_t* fallback;
  CWord* v;          // the predicate's secondary alternative
  CWordSlot* slot;   // the predicate's slot
  CExpectedSubject* memo;  // the caller's, or null
  GroupSlot expected{};
  bool expectedKnown = false;
  bool adverbC = false, parity = false;
  int found = -1;
  int govFlags = -1;  // the government flags of the level's words, once asked
  // The direct tests' answer for position okPos: accepted as the subject and
  // agreeing with the predicate.
  int okPos = -1;
  bool ok = false;

  // The expected subject is found when first read: before that the search
  // has only read the sentence, so it is the one the start would give.
  int Ex();
  // Some word after the predicate has a government of flag 4 and none of flag 2.
  bool Gov() {
    if (govFlags < 0) govFlags = RunCollectWordFlagsAfterPredicate(e, I16(k));
    return (govFlags & 4) != 0 && (govFlags & 2) == 0;
  }
  bool Has(int p) const { return Valid(e, p); }
  bool Td1() const { return WordIsVerbOfTypeTd1(e, GetWordAt(e, I16(pred))) != 0; }
  bool Fits(int p) const { return TestNominalSubjectFit(e, I16(p), I16(k)) == 0; }
  bool InLevel(int p) const { return Has(p) && IsWordInClause(e, I16(p), I16(k)) != 0; }
  bool OpenerStartTakes(int p) const {
    return IsClauseOpenerAt(e, I16(start)) != 0 && PronounCode4In(e, start, "bei") &&
           PronounAnimacyIn(e, start, "i") && NounCode32(e, p, 'b');
  }
  Next Return(int p) { return found = p, Next::kReturn; }
};

// Preparation 1: the expected subject.
void FindExpected(CCandidate& c) {
  CEngine* e = c.e;
  c.expectedKnown = true;
  const int first = e->clauseStart[c.k];
  c.expected = GroupSlot{};
  c.expected.word = c.expected.predicateVariant = -1;
  if (PronounCode3(e, first, 'q') && PronounAnimacyIn(e, first, "ix")) {
    c.expected.word = I16(first);
  } else if (c.Has(e->subjects[c.k][0].word)) {
    c.expected = e->subjects[c.k][0];
  } else {
    c.expected = AskExpectedSubject(e, c.k, c.memo);
  }
}

int CCandidate::Ex() {
  if (!expectedKnown) FindExpected(*this);
  return expected.word;
}

// Preparation 4: an expected subject after the predicate gives way to a
// personal "a" object before it.
void MoveExpectedBeforePredicate(CCandidate& c) {
  CEngine* e = c.e;
  if (!(HasVerbCode134Or135InAt(e, I16(c.pred), "i") != 0 || c.adverbC)) return;
  const int ex = c.Ex();
  if (!c.Has(ex) || ex <= c.pred) return;
  if (GetPrepositionCode3At(e, I16(ex - 1)) == 'a') return;
  bool parity = false;
  for (int p = c.pred - 1; p > c.start; --p) {
    if ((IsConjunctionAt(e, I16(p)) != 0 && !parity) || CodeAt(e, p, 1) == '(') return;
    if (c.InLevel(p - 1) && GetPrepositionCode3At(e, I16(p - 1)) == 'a' && IsNominalAtEx(e, I16(p), I16(c.k)) != 0) {
      c.expected.word = I16(p);
      return;
    }
    if (IsComma(e, p)) parity = !parity;
  }
}

void Prepare(CCandidate& c) {
  for (int p = c.start + 1; p < c.pred && !c.adverbC; ++p) c.adverbC = c.Has(p) && AdverbCode8IscAt(c.e, I16(p)) != 0;
  MoveExpectedBeforePredicate(c);
}

// Rules A and B: a direct answer, taken outside an insertion only.
Next DirectTests(CCandidate& c, int p, bool* decided) {
  CEngine* e = c.e;
  const int ex = c.Ex();
  const bool person = NounSemIn(e, p, "apnxy");
  const bool skipA = (!person || (c.Td1() && c.Has(ex))) && (ex == p || !NounCode32(e, p, 'c')) &&
                     (!c.Has(ex) || !PronounCode3(e, ex, 'q') || ex == p || Agrees(e, ex, c.pred)) &&
                     !NounCode32(e, p, 'a') && (ex == p || !PronounAnimacyIn(e, p, "a"));
  const bool ok = Accepted(e, p, c.start, c.k) && Agrees(e, p, c.pred);
  c.okPos = p;
  c.ok = ok;
  *decided = true;
  if (!skipA && ok && (IsSayingVerb(e, c.pred) || ex != p || c.Gov()))
    return c.parity ? Next::kEndOfPosition : c.Return(p);
  if (person && !NounSemIn(e, p, "lgxy") && !(ex == p && c.Td1()) && ok)
    return c.parity ? Next::kEndOfPosition : c.Return(p);
  *decided = false;
  return Next::kEndOfPosition;
}

// The two rules for a position that is no candidate (outside an insertion).
Next NotACandidate(CCandidate& c, int p) {
  CEngine* e = c.e;
  if (c.parity || Role(e, p) != 'S') return Next::kEndOfPosition;
  const auto third = [&] { return ThirdPersonSingular(e, FirstAlt(e, c.pred)); };
  if (IsInfinitiveWord(e, FirstAlt(e, p)) && (p == c.end || (p + 1 == c.end && Closes(e, c.end))) && c.Ex() != p &&
      third())
    return c.Return(p);
  if (!HasStarFlag2(e, c.pred) && GetSubordinatorCode3At(e, I16(p)) == 'e' && p == e->predicate[c.k] + 1 &&
      IsAdjectiveAt(e, e->clauseStart[c.k]) != 0 && third() && NotAfterPreposition(e, p, c.k))
    return c.Return(p);
  return Next::kEndOfPosition;
}

// A verb that wants a person refuses a thing after it only where the thing
// can be its object ("come pan"); after one that takes none it is the
// subject ("Sale el sol.": The sun comes out).
Next KeepOrReturn(CCandidate& c, int p) {
  CEngine* e = c.e;
  if (VerbCode16IsPAt(e, I16(c.pred)) != 0 || c.OpenerStartTakes(p)) return c.Return(p);
  const bool refusedA = VerbClassA(e, c.v) && !NounSemIn(e, p, "apnxy") && !PronounAnimacyIn(e, p, "ax") &&
                        GroupTakesObject(e, c.pred);
  const bool refusedB = VerbClassB(e, c.v) && !NounSemIn(e, p, "lgxy") && !PronounAnimacyIn(e, p, "i");
  if (!refusedA && !refusedB) return c.Return(p);
  if (c.fallback != nullptr) {
    if (refusedA && (!c.Has(*c.fallback) || *c.fallback == c.Ex())) *c.fallback = I16(p);
    if (!refusedA && !c.Has(*c.fallback)) *c.fallback = I16(p);
  }
  return Next::kNextPosition;
}

// The words after a candidate decide between it and a later word.
Next LookAhead(CCandidate& c, int p) {
  CEngine* e = c.e;
  if (c.OpenerStartTakes(p)) return c.Return(p);
  for (int r = p + 1; r <= c.end && c.Has(r); ++r) {
    if (Opens(e, r)) return c.Return(-1);
    const bool noNoun = IsNounAt(e, I16(r)) == 0 && (!PronounCode4In(e, r, "beij") || Role(e, r) == 'S');
    if ((c.Has(r - 1) && IsPrepositionAt(e, I16(r - 1)) != 0) || NounCode32(e, r, 'q') || noNoun) {
      if (Role(e, r) == 'S' && CodeAt(e, r, 19) == 'L' && r > e->predicate[c.k] + 1 && Agrees(e, r, c.pred))
        return c.Return(r);
      if (IsClauseOpenerAt(e, I16(r)) != 0 || IsSeparatorAt(e, I16(r)) != 0 || IsConjunctionAt(e, I16(r)) != 0)
        return Next::kEndOfPosition;
      continue;
    }
    if (c.parity) continue;
    const bool keep = RunCanHeadNounGroup(e, GetWordAt(e, I16(p))) != 0 ||
                      (PronounAnimacyIn(e, p, "ax") && NounSemIn(e, r, "lgxy")) || !Agrees(e, r, c.pred);
    return c.Return(keep ? p : r);
  }
  return Next::kEndOfPosition;
}

bool VariantHeld(CCandidate& c, int p) {
  return c.Ex() == p && c.slot->second < c.slot->third && c.slot->third == c.expected.predicateVariant;
}

// A candidate of a predicate with a '*' frame of flag 2 that is no 'B' group.
Next StarCandidate(CCandidate& c, int p) {
  CEngine* e = c.e;
  const int end = c.end;
  if (Role(e, end) == 'S' && RunCanStandAsSubject(e, I16(end), I16(c.k)) != 0 && !IsComma(e, end - 1) &&
      !(c.Has(end - 1) && (IsConjunctionAt(e, I16(end - 1)) != 0 || IsPrepositionAt(e, I16(end - 1)) != 0 ||
                           GetAdverbCode3At(e, I16(end - 1)) == 'm')) &&
      end != p && (PronounCode3(e, end, 'q') || GetSubordinatorCode3At(e, I16(end)) == 'e' ||
                   GetSubordinatorCode3At(e, I16(end)) == 'a'))
    return KeepOrReturn(c, p);
  const bool finite = !IsInfinitiveWord(e, FirstAlt(e, c.pred));
  if (finite && WordHasCode(e, c.v, 'v', 135, 'i') != 0 && !VariantHeld(c, p)) return KeepOrReturn(c, p);
  if (finite && WordHasCode(e, c.v, 'v', 134, 'i') != 0 && c.InLevel(e->predicate[c.k] - 1) &&
      !c.Fits(c.pred - 1) && !VariantHeld(c, p))
    return KeepOrReturn(c, p);
  if (!c.adverbC && !c.Fits(p)) {
    const int ex = c.Ex();
    if (c.Has(ex) && ex != p &&
        (HasVerbCode134Or135InAt(e, I16(c.pred), "i") != 0 || WordHasPronAdjectiveCode5(e, FirstAlt(e, ex), 'q') != 0))
      return KeepOrReturn(c, p);
    if ((!c.Has(ex) || ex == p || ex >= c.pred || IsClauseOpenerAt(e, I16(ex)) == 0) &&
        GetConjunctionCode5At(e, I16(c.start)) != 'i' &&
        (VerbCode16IsPAt(e, I16(c.pred)) == 0 || WordIsParticiple(e, FirstAlt(e, c.pred)) != 0))
      return LookAhead(c, p);
  }
  return KeepOrReturn(c, p);
}

Next Decide(CCandidate& c, int p) {
  CEngine* e = c.e;
  // The direct tests' answer holds: both tests only read, but for a time
  // noun (letter 32 'q'), whose acceptance test leaves the predicate's
  // governments in the level's slots and is asked again.
  const bool ok =
      c.okPos == p && !NounCode32(e, p, 'q') ? c.ok : Accepted(e, p, c.start, c.k) && Agrees(e, p, c.pred);
  const bool candidate = ok && !(c.parity && (!HasCommaMark(e, p) || Role(e, p) == 'S'));
  if (!candidate) return NotACandidate(c, p);
  if (!HasStarFlag2(e, c.pred)) return KeepOrReturn(c, p);
  if (Role(e, c.pred) == 'B') return c.Fits(p) ? c.Return(p) : LookAhead(c, p);
  return StarCandidate(c, p);
}

// Step 8: false when the main scan ends here.
bool EndOfPosition(CCandidate& c, int p) {
  const bool mark = HasCommaMark(c.e, p);
  if (Role(c.e, p) == 'S') {
    if (!(c.parity && mark)) return false;
    c.parity = !c.parity;
  } else if (mark) {
    c.parity = !c.parity;
  }
  return true;
}

// -1 after a stop with none, -2 when the scan ended without a result.
int MainScan(CCandidate& c) {
  CEngine* e = c.e;
  for (int p = c.pred + 1; p <= c.end && c.Has(p); ++p) {
    if (IsConjunctionAt(e, I16(p)) != 0) return -1;
    if (Cls(e, p) == '-') return -2;
    if (Cls(e, p) == ',') c.parity = !c.parity;
    if (Opens(e, p)) return -1;
    bool decided = false;
    Next next = DirectTests(c, p, &decided);
    if (!decided) next = Decide(c, p);
    if (next == Next::kReturn) return c.found;
    if (next == Next::kNextPosition) continue;
    if (!EndOfPosition(c, p)) return -2;
  }
  return -2;
}

int LastResort(CCandidate& c) {
  CEngine* e = c.e;
  bool parity = c.parity;
  for (int r = c.pred + 1; r <= c.end && c.Has(r); ++r) {
    if (HasObject(e, I16(c.k), -1) == 0 || HasSubject(e, I16(c.k), -1) != 0 || IsConjunctionAt(e, I16(r)) != 0) break;
    bool m = parity;
    if (IsComma(e, r)) m = !m;
    if (Accepted(e, r, c.start, c.k) && Agrees(e, r, c.pred) && !m) return r;
    if (Role(e, r) == 'S') break;
    parity = HasCommaMark(e, r) ? !m : m;
  }
  return -1;
}

}  // namespace

int16_t SearchSubjectCandidate(CEngine* e, int16_t k, int16_t start, int16_t predicate, int16_t end,
                               int16_t* fallback, CExpectedSubject* expected) {
  if (e == nullptr || e->sentence == nullptr || !IsClauseLevel(k) || !Valid(e, predicate)) return -1;
  // Nothing right of the predicate to scan: the expected subject, which only
  // guides the scans, is not asked.
  if (end < predicate + 1) return -1;
  CCandidate c{e, k, start, predicate, end, fallback, GetSecondaryAltAt(e, predicate), GetSlotAt(e, predicate), expected};
  Prepare(c);
  const int found = MainScan(c);
  if (found != -2) return I16(found);
  return I16(LastResort(c));
}

}  // namespace es_en
