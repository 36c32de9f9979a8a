// CheckSubjectCandidate: may the word at p be the subject of level k's
// predicate (0 yes, 1 no). The time-noun steps leave the predicate's
// government entries in the level's selected-valency slots.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/government_search_internal.h"

namespace es_en {

using namespace government_search;

namespace {

// Decides whether the word at a position may be the subject of a level's predicate. The public
// function gathers the word, its slot and the predicate into one Candidate that the steps share.
// EarlySteps runs first and can reject the word or leave the question open, but not accept it. A
// noun with code 32 'q' then goes to TimeNoun, provided the predicate is valid. TimeNoun may write
// the level's selected-valency slots on its way to an answer, so the call is not a pure query.
constexpr int16_t kMay = 0;
constexpr int16_t kMayNot = 1;
// Stays inside this file: the callers of EarlySteps and GovernedByPredicate test for it, so the
// public result is 0 or 1.
constexpr int16_t kUndecided = -1;

// slot and w are non-null, because the public function returns before building a Candidate
// otherwise. pred carries no such promise, hence the Valid tests in the early steps. a serves as a
// bound: a preposition before p counts only when a is less than p.
struct Candidate {
  CEngine* e;
  int p, a, k;
  int pred;
  CWordSlot* slot;
  CWord* w;
};

bool PrepositionBefore(const Candidate& c) { return c.a < c.p && Is(c.e, c.p - 1, 'p'); }
bool NounHas(const Candidate& c, int pos, char letter) { return Has(c.e, c.w, 'n', pos, letter); }
bool NounHasIn(const Candidate& c, int pos, const char* set) { return HasIn(c.e, c.w, 'n', pos, set); }
CWord* SlotAlt(const Candidate& c, int alt) { return alt >= 0 && alt < c.slot->Count() ? AltAt(c.e, c.p, alt) : nullptr; }

// Step 1: a non-nominal word passes only as a folded infinitive clause.
bool FoldedInfinitive(const Candidate& c) {
  CEngine* e = c.e;
  if (c.slot->role != 'S') return false;
  CWord* skipped = SkipPrepositionPronounAltsAt(e, I16(c.p));
  // Two different words are tested here: the infinitive test is on the word returned by the skip,
  // the code 429 test on the candidate's own word.
  return skipped != nullptr && WordIsInfinitive(e, skipped) != 0 && Has(e, c.w, 'v', 429, 'X');
}

// Steps 1 to 8; kUndecided when none decides.
int16_t EarlySteps(const Candidate& c) {
  CEngine* e = c.e;
  if (!Is(e, c.p, 'n') && !HasIn(e, c.w, 'm', 4, "ahij") && !FoldedInfinitive(c)) return kMayNot;
  // A range "de 9 a 5" (code 3 '5', kept when the numeral became a noun)
  // is a complement: "from 9 to 5".
  if (FirstOf(e, c.w, 'h', 3) == '5' || FirstOf(e, c.w, 'n', 3) == '5') return kMayNot;
  if (PrepositionBefore(c)) {
    if (!HasInAt(e, c.p - 1, 'p', 2, "e1") && RoleAt(e, c.p - 1) != 'S' && SingleClass(e, c.p - 1)) return kMayNot;
    // A preposition tolerated by the test above still rejects a word that follows the predicate:
    // with the predicate at 3 and the word at 6 the answer is no, with the predicate at 8 the
    // steps go on.
    if (Valid(e, c.pred) && c.p > c.pred) return kMayNot;
  }
  if (NounHas(c, 65, '%') && Valid(e, c.pred) && c.p > c.pred) return kMayNot;
  const int n = c.slot->Count();
  // With a single alternative both tests read the same letter and cannot both hold; the
  // enclosure-mark test below covers that size.
  if (n > 0 && WordGetClassLetter(e, SlotAlt(c, 0)) == '(' && WordGetClassLetter(e, SlotAlt(c, n - 1)) == ')')
    return kMayNot;
  if (GetEnclosureMarkAt(e, I16(c.p)) == '(' && n == 1) return kMayNot;
  if (PrepositionBefore(c) && PrepClassAt(e, c.p - 1) == 'y') {
    const bool pluralVerb =
        WordHasVerbFeatureRow(e, FirstAlt(e, c.pred), kFeatureNumber, 2, -1, 0, -1, 0) != 0;
    if (c.slot->third <= c.slot->second || !pluralVerb || CanBePluralAt(e, c.p, 0) == 0) return kMayNot;
  }
  // Catches the second noun of a coordinated time phrase. For p = 7 that is a preposition at 4, a
  // 'q' noun at 5 and a conjunction at 6.
  if (NounHas(c, 32, 'q') && InLevel(e, c.p - 3, c.k) && Is(e, c.p - 1, 'c') && HasAt(e, c.p - 2, 'n', kPosSecondSemantic, 'q') &&
      Is(e, c.p - 3, 'p'))
    return kMayNot;
  return kUndecided;
}

// Step 9.4: the predicate's governments into the level's slots.
int16_t GovernedByPredicate(const Candidate& c) {
  if (!LevelOk(c.k)) return kUndecided;
  CEngine* e = c.e;
  // The 'n' government is asked for only when the 'a' one yields no argument, so a success here
  // leaves selectedValencyB as it was.
  GetGovernmentInLevel(e, &e->selectedValencyA[c.k], I16(c.pred), 'a', I16(c.k));
  if (Valid(e, e->selectedValencyA[c.k].argumentPos)) return kMay;
  GetGovernmentInLevel(e, &e->selectedValencyB[c.k], I16(c.pred), 'n', I16(c.k));
  if (Valid(e, e->selectedValencyB[c.k].argumentPos)) return kMay;
  return kUndecided;
}

// Step 9: a time noun (position 32 'q') and a valid predicate.
int16_t TimeNoun(const Candidate& c) {
  CEngine* e = c.e;
  if (HasInAt(e, c.pred, 'v', kPosVerbFamily, "GJ")) return kMay;
  if (!LevelHasSubject(e, c.k) && HasInAt(e, c.pred, 'v', kPosVerbFamily, "5AET")) return kMay;
  // Both neighbour tests stand before GovernedByPredicate, so a word rejected by them leaves the
  // valency slots untouched.
  if (InLevel(e, c.p + 1, c.k) && HasAt(e, c.p + 1, 'd', 2, 'b')) return kMayNot;
  if (InLevel(e, c.p - 1, c.k) && HasAt(e, c.p - 1, 'd', 2, 'b')) return kMayNot;
  if (const int16_t governed = GovernedByPredicate(c); governed != kUndecided) return governed;
  const int cur = c.slot->current;
  if (NounHas(c, 31, 'b')) return kMayNot;
  if (NounHas(c, 65, 'e')) {
    // This is the alternative after the current one within the same slot, not the word at p + 1.
    CWord* next = SlotAlt(c, cur + 1);
    if (next != nullptr && (HasIn(e, next, 'a', kPosSecondSemantic, "3S") || FirstOf(e, next, 's', 8) == 'e')) return kMayNot;
  }
  if (NounHasIn(c, 65, "atuy") || NounHas(c, 31, 'c') || NounHas(c, 65, 'g')) return kMayNot;
  if (NounHas(c, 65, 'K') && cur > 0) {
    CWord* before = SlotAlt(c, cur - 1);
    if (Has(e, before, 'a', 30, 'e') || Has(e, before, 's', 5, 'b')) return kMayNot;
  }
  if (FirstOf(e, c.w, 'n', 9) == 'D') return kMayNot;
  if (NounHas(c, 65, 's')) return kMay;
  if (c.p <= c.pred) return kMay;
  CWordSlot* ps = SlotAt(e, c.pred);
  CWord* second = ps != nullptr ? AltAt(e, c.pred, ps->second) : nullptr;
  return HasIn(e, second, 'v', 134, "i") || HasIn(e, second, 'v', 135, "i") ? kMay : kMayNot;
}

}  // namespace

int16_t CheckSubjectCandidate(CEngine* e, int16_t p, int16_t a, int16_t k) {
  CWordSlot* slot = SlotAt(e, p);
  CWord* w = WordAt(e, p);
  if (slot == nullptr || w == nullptr) return kMayNot;
  const Candidate c{e, p, a, k, LevelPredicate(e, k), slot, w};
  if (const int16_t early = EarlySteps(c); early != kUndecided) return early;
  // TimeNoun reads the predicate without testing it again, so the validity test belongs here. A
  // 'q' noun without a valid predicate is judged below by the next word alone, and passes when
  // there is none.
  if (NounHas(c, 32, 'q') && Valid(e, c.pred)) return TimeNoun(c);
  if (!Valid(e, p + 1) || !NounHas(c, 32, 'q')) return kMay;
  return FirstOf(e, WordAt(e, p + 1), 'd', 3) == 'e' ? kMayNot : kMay;
}

}  // namespace es_en
