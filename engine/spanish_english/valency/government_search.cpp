// FindGovernment: the candidates, the right-hand search for the governed
// word and the retries over competing candidates; its query forms.
#include "engine/spanish_english/valency/government_search.h"

#include <cstring>

#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/subject_fit.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/valency/clause_government.h"
#include "engine/spanish_english/valency/clause_government_openers.h"
#include "engine/spanish_english/valency/government_search_internal.h"

namespace es_en {

using namespace government_search;

namespace {

// Each retry moves a candidate; a sentence has few, so this bound is never
// reached by a sound search and only ends a cycle.
constexpr int kMaxPasses = 24;

// Working state of one search, passed through all its steps. Position b is the governing word, h
// the governed word, o the subject candidate, m the level's own candidate, v the preposition
// before h, and t the place where the right-hand search starts. The value -1 means not set.
struct Search {
  CEngine* e;
  int b;
  char kind;
  int k;
  bool sentence;
  int h = -1, o = -1, m = -1, t = -1, v = -1;
  // Set once a candidate has changed its part; it bars some retries and opens others, so that the
  // passes don't repeat themselves.
  bool retry = false;
  bool saved = false;
  CliticSlot clitics[kCliticSlots] = {};
  GovernmentEntry result = EmptyGovernmentEntry();
};

bool AdjectiveKind(char kind) { return kind == 'a' || kind == 'e'; }
bool Found(const GovernmentEntry& g) { return g.kindLetter != 0; }
bool Comma(CEngine* e, int p) { return ClassAt(e, p) == ','; }
bool Animate(CEngine* e, int p) { return AnimateWord(e, WordAt(e, p), false); }
bool NounOrPlainPronoun(CEngine* e, int p, int pronounCode, char letter) {
  return Is(e, p, 'n') || (Is(e, p, 'm') && !HasAt(e, p, 'm', pronounCode, letter));
}
int GroupNounRight(CEngine* e, int p) { return Valid(e, p) ? FindGroupNoun(e, p, 1, 'a') : -1; }

// --- Starting values ----------------------------------------------------------------

// The clause opener left of the verb that may compete as candidate.
int OpenerCandidateLeft(CEngine* e, int b) {
  // The nearest opener decides: if its code or a preposition before it rules it out, the walk does
  // not look further left. A verb or delimiter met first also ends it.
  for (int q = b - 1; Valid(e, q); --q) {
    if (Is(e, q, 'v') || Delimiter(e, q)) return -1;
    if (IsClauseOpenerAt(e, I16(q)) == 0) continue;
    if (!HasInAt(e, q, 'm', 4, "beij")) return -1;
    const bool afterPrep = Is(e, q - 1, 'p') || (Is(e, q - 1, 't') && Is(e, q - 2, 'p'));
    return afterPrep ? -1 : q;
  }
  return -1;
}

// Without a clause analysis the subject candidate is guessed from the neighbourhood: an opener
// directly before b, then a noun group after b, then one after h, and last an opener further left.
void WordListCandidates(Search& s) {
  CEngine* e = s.e;
  const int b = s.b;
  if (HasInAt(e, b - 1, 'm', 4, "bei") && HasStarGovernmentFlag2At(e, I16(b)) != 0 &&
      !(Is(e, b - 1, 'j') && HasPrepGovernor(e, I16(b - 1)) != 0) &&
      !(Valid(e, b - 2) && PrepClassAt(e, b - 2) == 'o' && HasAt(e, b - 1, 'm', 3, 'Q'))) {
    s.o = b - 1;
  } else {
    const int n = GroupNounRight(e, b);
    // Only an unambiguous, inanimate noun is taken straight after the verb; an animate one is
    // accepted below behind a preposition of class 'a'. The search for the governed word then
    // starts behind it: with b at 3 and the noun at 5, t is 6.
    if (Valid(e, n) && SingleClass(e, n) && !HasInAt(e, n, 'n', kPosSemanticClass, kAnimateClasses) && !HasAt(e, n, 'm', kPosAnimacy, 'a')) {
      s.o = n;
      s.t = n + 1;
    } else if (PrepClassAt(e, b + 1) == 'a') {
      const int a = GroupNounRight(e, b + 1);
      if (Valid(e, a) && Animate(e, a)) s.o = a, s.t = a + 1;
    }
    if (!Valid(e, s.o) && Valid(e, s.h)) {
      const int r = GroupNounRight(e, s.h);
      if (Valid(e, r)) {
        s.o = r;
      } else if (PrepClassAt(e, s.h + 1) == 'a') {
        const int a = GroupNounRight(e, s.h + 1);
        if (Valid(e, a) && Animate(e, a)) s.o = a, s.t = a + 1;
      }
    }
    if (!Valid(e, s.o)) s.o = OpenerCandidateLeft(e, b);
  }
  const bool singleVerbBefore = Is(e, b - 1, 'v') && SingleClass(e, b - 1) && !HasAt(e, b - 1, 'v', kPosVerbFamily, '1');
  // The participle itself stands in for a subject when none was found.
  if (!Valid(e, s.o) && (HasAt(e, b, 'v', 16, 'P') || (ParticipleAt(e, b) && singleVerbBefore))) {
    s.o = b;
  } else if (HasAt(e, b, 'v', kPosVerbFamily, 't') && s.kind == 'a') {
    // The adjective may stand between the verb and its noun: with b at 4 and the adjective at 5, a
    // noun at 6 becomes o and t becomes 7. This replaces a candidate found above.
    if (!Valid(e, s.h) && Is(e, b + 1, 'a')) s.h = b + 1;
    if (Valid(e, s.h)) {
      const int n = GroupNounRight(e, s.h);
      if (Valid(e, n) && SingleClass(e, n) && !Animate(e, n)) s.o = n, s.t = n + 1;
    }
  }
}

void SentenceCandidates(Search& s) {
  // Other levels get no starting candidates, so their search begins with o and m unset.
  if (s.k != 0 && s.k != 1) return;
  if (LevelHasSubject(s.e, s.k)) s.o = GetSubjectWord(s.e, I16(s.k), -1);
  if (Valid(s.e, CandidateWord(s.e, s.k))) s.m = CandidateWord(s.e, s.k);
}

// --- The right-hand search ------------------------------------------------------------

bool AdjectiveOrParticiple(CEngine* e, int p) { return Is(e, p, 'a') || ParticipleAt(e, p); }
bool FirstIndexAtLeastOne(CEngine* e, int p) {
  CHomonym* h = FirstHomonym(WordAt(e, p));
  return h != nullptr && h->firstIndex >= 1;
}

// The comma closing a comma insertion that starts at c inside level k; -1.
int ClosingComma(CEngine* e, int c, int k, int reach) {
  // The opening comma is not tested. A negative reach means no limit; reach 4 from a comma at 5
  // looks at 6 to 9. Leaving the level or meeting a delimiter means that the insertion isn't
  // closed.
  for (int q = c + 1; Valid(e, q) && (reach < 0 || q <= c + reach); ++q) {
    if (Delimiter(e, q) || !InLevel(e, q, k)) return -1;
    if (Comma(e, q)) return q;
  }
  return -1;
}

// How many positions the adjective walk steps over at c; 0 ends it.
int AdjectiveStep(const Search& s, int c) {
  // Adverbs, a conjunction or a quote are stepped over only if an adjective or participle follows,
  // so the walk does not run past the place where the adjective should be.
  CEngine* e = s.e;
  if (Is(e, c, 'd')) {
    if (AdjectiveOrParticiple(e, c + 1)) return 1;
    if (Is(e, c + 1, 'd') && AdjectiveOrParticiple(e, c + 2)) return 2;
    if (SeparatorHere(e, c + 1) && AdjectiveOrParticiple(e, c + 2) && FirstIndexAtLeastOne(e, c + 2)) return 2;
  }
  if ((Is(e, c, 'k') || ClassAt(e, c) == '"') && AdjectiveOrParticiple(e, c + 1)) return 1;
  if (Is(e, c, 't') && HasAt(e, c + 1, 'a', kPosSecondSemantic, '2')) return 1;
  if (Is(e, c, 'p') || c == s.o) return 1;
  if (c == s.m && Is(e, c + 1, 'a') && ClassAt(e, c + 2) == '?') return 1;
  if (Comma(e, c)) {
    const int close = ClosingComma(e, c, s.k, -1);
    // The step lands behind the closing comma: an insertion from 5 to 9 gives 5, and the walk goes
    // on at 10.
    return close < 0 ? 0 : close + 1 - c;
  }
  return 0;
}

bool PredicateBeforeCandidate(CEngine* e, int k) {
  const int p = LevelPredicate(e, k), c = CandidateWord(e, k);
  return Valid(e, p) && Valid(e, c) && p < c;
}

// Walks right to the adjective governed by b. If the walk stops on something else, the sentence
// stage also looks left, at the word before b and at the start of the level.
void SearchAdjective(Search& s) {
  CEngine* e = s.e;
  int c = Valid(e, s.t) ? s.t : s.b + 1;
  // Each step but 0 moves right, so the loop ends. It needs a following position, so the last word
  // is judged below and not stepped over.
  while (Valid(e, c + 1)) {
    const int step = AdjectiveStep(s, c);
    if (step == 0) break;
    c += step;
  }
  if (Valid(e, c)) {
    // At the sentence stage a participle is judged by the slot's first alternative, at the
    // word-list stage by the position itself.
    CWord* first = FirstAlt(e, c);
    if (Is(e, c, 'a') || (!s.sentence && ParticipleAt(e, c)) || (s.sentence && IsParticipleWordOf(e, first)) ||
        (s.sentence && first != nullptr && WordIsAdjective(e, first) != 0 && !Is(e, c, 'n'))) {
      s.h = c;
      return;
    }
  }
  if (!s.sentence || !LevelOk(s.k)) return;
  const int before = s.b - 1;
  // An adjective on the left counts if the predicate stands before the level's candidate, which
  // shows inverted order. At level 1 a first alternative with the adverb code 'i' is enough for
  // the word before b.
  if (s.k == 1 && InLevel(e, before, 1) && Is(e, before, 'a') && FirstOf(e, FirstAlt(e, before), 'd', 3) == 'i') {
    s.h = before;
  } else if (InLevel(e, before, s.k) && Is(e, before, 'a') && PredicateBeforeCandidate(e, s.k)) {
    s.h = before;
  } else {
    const int start = LevelStart(e, s.k);
    if (Valid(e, start) && start < s.b && Is(e, start, 'a') && PredicateBeforeCandidate(e, s.k)) s.h = start;
  }
}

// How many positions the noun walk steps over at c; 0 ends it.
int NounStep(const Search& s, int c) {
  CEngine* e = s.e;
  // Words of level 1 may lie inside level 0; they are passed over so that the noun found belongs
  // to the main level.
  if (s.sentence && s.k == 0 && InLevel(e, c, 1)) return 1;
  if (Is(e, c, 'd') || Is(e, c, 'p') || c == s.o) return 1;
  if (c == s.m && InLevel(e, c + 1, s.k) && Is(e, c + 1, 'n') && TestNominalSubjectFit(e, I16(c + 1), I16(s.k)) != 0)
    return 1;
  // The predicative argument is passed together with the separator after it, and with a
  // conjunction after a comma. With c at 6, a comma at 7 and a conjunction at 8, the walk goes on
  // at 9.
  if (s.sentence && LevelOk(s.k) && c == e->selectedValencyA[s.k].argumentPos && InLevel(e, c + 1, s.k) &&
      SeparatorHere(e, c + 1))
    return Comma(e, c + 1) && Is(e, c + 2, 'c') ? 3 : 2;
  if (Comma(e, c)) {
    // The limit of 4 keeps the noun walk to short insertions, while the adjective walk sets no
    // limit.
    const int close = ClosingComma(e, c, s.k, 4);
    return close < 0 ? 0 : close + 1 - c;
  }
  if (s.sentence && HasAt(e, c, 'n', kPosSecondSemantic, 'H') && Has(e, ThirdAlt(e, c), 'n', kPosSecondSemantic, 'q')) return 1;
  return 0;
}

bool InfinitiveAt(CEngine* e, int p) {
  CWord* w = WordAt(e, p);
  return w != nullptr && WordIsInfinitive(e, w) != 0;
}

// Takes the noun on which the walk stops, else the level's candidate if it lies right of b. The
// word already held as o is refused in both cases, since it cannot be subject and governed word at
// once.
void SearchNoun(Search& s) {
  CEngine* e = s.e;
  int c = Valid(e, s.t) ? s.t : s.b + 1;
  while (Valid(e, c)) {
    const int step = NounStep(s, c);
    if (step == 0) break;
    c += step;
  }
  const int start = LevelStart(e, s.k);
  if (HasAt(e, s.b, 'v', kPosVerbFamily, '2') && Valid(e, s.m) && s.m == c && Valid(e, start) && HasAt(e, start, 'm', 3, 'L')) {
    s.h = start;
  } else if (Valid(e, c) && c != s.o && !HasAt(e, c, 'm', 4, 'a') && !HasAt(e, c, 'm', 5, 'o') &&
             NounOrPlainPronoun(e, c, 3, 'x')) {
    s.h = c;
  } else if (Valid(e, s.m) && s.m > s.b && s.m != s.o && !HasAt(e, s.m, 'm', 4, 'a') && RoleAt(e, s.m) != 'S') {
    s.h = s.m;
  }
  if (!Valid(e, s.h) && Valid(e, s.o) && NounOrPlainPronoun(e, s.o, 5, 'o')) {
    // The sole noun left is the supposed subject, so it changes over to the governed word and
    // leaves o free. The flag tells the later steps that this change has been made.
    s.h = s.o;
    s.o = -1;
    s.retry = true;
  }
  // The remaining guesses need a clause analysis: an infinitive in subject role where the walk
  // stopped, or the opener of level 1 for a search from another level.
  if (Valid(e, s.h) || !s.sentence || !LevelOk(s.k)) return;
  const int start1 = LevelStart(e, 1);
  if (HasAt(e, s.b, 'v', kPosVerbFamily, '2') && InLevel(e, c, s.k) && RoleAt(e, c) == 'S' && InfinitiveAt(e, c)) {
    s.h = c;
  } else if (s.k != 1 && Valid(e, start1) && start1 != CandidateWord(e, 1) && HasAt(e, start1, 'm', 3, 'q') &&
             HasAt(e, LevelPredicate(e, 1), 'v', kPosVerbFamily, '2')) {
    s.h = start1;
  }
}

// Step 3.3; false when the search ends with nothing.
bool NounFallback(Search& s) {
  CEngine* e = s.e;
  if (s.o > s.b && (s.k == 0 || s.k == 1) && NounOrPlainPronoun(e, s.o, 5, 'o')) {
    const int variant = GetDirectObjectCliticVariant(e, I16(s.k));
    CWordSlot* pred = SlotAt(e, LevelPredicate(e, s.k));
    // The clitic's variant is used as an index into the alternatives of the predicate, so it must
    // lie within their count before o may change over.
    if (HasDirectObjectClitic(e, I16(s.k), -1) != 0 && pred != nullptr && variant >= 0 && variant < pred->Count()) {
      s.h = s.o;
      s.o = -1;
      s.retry = true;
      return true;
    }
  }
  // Past this point a governed word may be sought left of b, but only when the word right after b
  // has the subject role.
  if (!s.sentence || !LevelOk(s.k) || !InLevel(e, s.b + 1, s.k) || RoleAt(e, s.b + 1) != 'S') return false;
  const int b = s.b;
  if (InLevel(e, b - 1, s.k) && Is(e, b - 1, 'n') && b - 1 != s.o && b - 1 != s.m)
    s.h = b - 1;
  else if (InLevel(e, b - 2, s.k) && Is(e, b - 2, 'n') && Is(e, b - 1, 'm') && b - 1 != s.o)
    s.h = b - 2;
  if (Valid(e, s.h) && InLevel(e, s.h - 1, s.k) && Is(e, s.h - 1, 'p')) s.v = s.h - 1;
  // The word after b was refused as the governed word because of its role; it is released as o
  // too, so that the match runs without it.
  if (s.b + 1 == s.o) s.o = -1;
  return true;
}

// Works for h on either side of b and leaves both ends out. In the main loop such an adjective
// ends a search that has no subject candidate.
bool SingleAdjectiveBetween(CEngine* e, int b, int h) {
  if (!Valid(e, h)) return false;
  for (int q = (b < h ? b : h) + 1; q < (b < h ? h : b); ++q)
    if (Is(e, q, 'a') && SingleClass(e, q)) return true;
  return false;
}

// Looks left from h towards b and keeps a preposition already set. With h at 8 and an adverb at 7,
// a preposition at 6 is found; a word that may not stand between them ends the search. With h left
// of b the loop does not run.
void FindPreposition(Search& s) {
  CEngine* e = s.e;
  for (int q = s.h - 1; q > s.b && !Valid(e, s.v); --q) {
    if (Is(e, q, 'p')) {
      s.v = q;
      break;
    }
    const char* code = Valid(e, q) ? GetCodeFrom2At(e, I16(q)) : nullptr;
    const bool quote = code != nullptr && code[0] == '(' && ClassAt(e, q) == '"';
    const bool premodifier = !s.sentence && AdjectiveKind(s.kind) && IsPreModifierOf(e, I16(q), I16(s.h)) != 0;
    if (!Is(e, q, 'd') && !quote && !premodifier) break;
  }
}

void ParticipleSubject(Search& s) {
  CEngine* e = s.e;
  if (Valid(e, s.o)) return;
  if (s.sentence) {
    if (IsParticipleWordOf(e, FirstAlt(e, s.b))) s.o = s.b;
  } else if (ParticipleAt(e, s.b) && (!Valid(e, s.b - 1) || !HasInAt(e, s.b - 1, 'v', kPosVerbFamily, "31"))) {
    s.o = s.b;
  }
}

// The governed word goes into one of two arguments, adjective or noun, and the other gets -1. The
// word matched must be the one FindGovernment checked for entries, or the early exit there would
// be wrong.
GovernmentEntry MatchNow(Search& s) {
  CEngine* e = s.e;
  CWord* w = s.sentence ? LastAlt(e, s.b) : WordAt(e, s.b);
  const bool adjective = AdjectiveKind(s.kind);
  return MatchGovernmentEntry(e, I16(s.b), w, I16(s.v), I16(adjective ? s.h : -1), I16(adjective ? -1 : s.h),
                              I16(s.o), I16(s.k));
}

// Step 3.8: true when a retry starts a new pass.
bool RetryAfterNothing(Search& s) {
  CEngine* e = s.e;
  if (Found(s.result)) return false;
  if (Valid(e, s.o) && Is(e, s.o, 'j') && HasInAt(e, s.o, 'm', 4, "beij")) {
    // An opener that did not work as subject is dropped, and the same governed word is tried
    // without it.
    s.retry = true;
    s.o = -1;
    return true;
  }
  if (!s.sentence || !LevelOk(s.k) || Valid(e, s.o) || s.retry) return false;
  const int16_t k = I16(s.k);
  if (!LevelHasSubject(e, s.k) && Valid(e, s.b + 2) && Animate(e, s.b + 1)) {
    // When the word after b becomes the subject, the old governed word may be that same word, so h
    // is cleared and searched for again.
    s.h = s.t = -1;
    s.o = s.b + 1;
    return true;
  }
  if (!LevelHasSubject(e, s.k) && HasReflexiveClitic(e, k, -1) != 0) {
    const int16_t r = FindReflexiveCliticSlot(e, k, -1).word;
    if (Valid(e, r) && !HasAt(e, r, 'm', 3, 'x')) {
      s.o = r;
      // The reflexive is tried as subject and must not count as a clitic meanwhile. The copy made
      // before the first pass brings it back if the search fails; a match with a subject keeps the
      // change.
      SetReflexiveClitic(e, k, -1, -1);
      s.h = s.t = -1;
      return true;
    }
  }
  if (!Valid(e, s.h) || !InLevel(e, s.h + 1, s.k)) return false;
  const int next = s.h + 1;
  // The word found may be only the first of two nouns, so the one after it gets a try.
  const bool objectThenNoun = s.h == GetObjectWord(e, k, -1) && Is(e, next, 'n');
  const bool nounAfterPrep = s.kind == 'n' && Valid(e, s.v) && IsSubjectWord(e, k, I16(next), -1) == 0 &&
                             next != CandidateWord(e, s.k) && IsNounOrPronoun(e, next) &&
                             !HasAt(e, next, 'n', kPosSecondSemantic, 'q');
  if (!objectThenNoun && !nounAfterPrep) return false;
  s.h = next;
  // The preposition belonged to the old governed word; clearing it makes FindPreposition look
  // again from the new one.
  s.v = -1;
  return true;
}

bool QuestionMarkAfter(CEngine* e, int h) {
  for (int q = h + 1; Valid(e, q); ++q) {
    if (ClassAt(e, q) == '?') return true;
    if (Delimiter(e, q)) return false;
  }
  return false;
}

bool PronounSubjectOfVerb(const Search& s, int p) {
  return HasInAt(s.e, p, 'm', 4, "ahij") && TestSubjectVerbAgreement(s.e, I16(p), I16(s.b)) != 0;
}

// Steps 3.10 and 3.11: true when a new pass starts.
bool NextCandidate(Search& s) {
  CEngine* e = s.e;
  // The subject candidate lies between verb and governed word, the order in which the two may have
  // been mistaken for each other.
  const bool between = Valid(e, s.o) && Valid(e, s.h) && s.b < s.o && s.o < s.h;
  if (s.kind == 'n' || !Valid(e, s.o) || Found(s.result) || !between) {
    if (s.retry) {
      if (!Valid(e, s.m) || s.m <= s.b || s.m == s.o || s.m == s.h || HasAt(e, s.m, 'm', 4, 'a')) return false;
      // The old governed word becomes the subject and the level's candidate is governed: with h at
      // 5 and m at 8, o becomes 5 and h becomes 8. Clearing m keeps this exchange from repeating.
      s.o = s.h;
      s.h = s.m;
      s.m = -1;
      return true;
    }
    // A pronoun that agrees with the verb is moved from o to m, so the next pass matches without
    // it as subject candidate.
    if (s.kind == 'a' && Valid(e, s.o) && !Valid(e, s.m) && PronounSubjectOfVerb(s, s.o) && HasAt(e, s.o, 'm', 3, 'e')) {
      s.retry = true;
      s.m = s.o;
      s.o = -1;
      return true;
    }
    return false;
  }
  // Before a question mark an agreeing pronoun after the verb is taken as its inverted subject, so
  // it moves to m while h stays.
  if (!s.sentence && QuestionMarkAfter(e, s.h) && !Valid(e, s.m) && PronounSubjectOfVerb(s, s.o)) {
    s.m = s.o;
    s.o = -1;
    return true;
  }
  // The word in between becomes the governed one, with the preposition directly before it if there
  // is one. With b at 2, o at 4 and h at 6, h becomes 4, v is 3 or -1, and o is left empty.
  s.v = Is(e, s.o - 1, 'p') ? s.o - 1 : -1;
  s.retry = true;
  s.h = s.o;
  s.o = -1;
  return true;
}

// Nothing is copied back unless a copy was taken, which also protects the index when k is no valid
// level.
void Restore(Search& s) {
  if (s.saved) std::memcpy(s.e->clitics[s.k], s.clitics, sizeof s.clitics);
}

// After a search without result: a predicative tied to the subject of a
// clause whose subject is left out or is so far only its candidate ("Parece
// triste.", "Juan parece triste."). The candidate stands as the subject, or
// the verb for the subject it leaves out (as for a participle verb), on the
// adjective the first pass found.
void MatchWithOpenSubject(Search& s, int h, int v) {
  CEngine* e = s.e;
  if (Found(s.result) || !AdjectiveKind(s.kind) || !s.sentence || !LevelOk(s.k) || LevelHasSubject(e, s.k) ||
      !Valid(e, h))
    return;
  const int candidate = CandidateWord(e, s.k);
  s.h = h;
  s.v = v;
  // One word cannot be both subject and governed adjective, so a candidate equal to h gives way to
  // the verb.
  s.o = Valid(e, candidate) && candidate != h ? candidate : s.b;
  s.result = MatchNow(s);
}

GovernmentEntry Nothing(Search& s) {
  Restore(s);
  return EmptyGovernmentEntry();
}

// Some reading of the word the entries are matched on has a government entry.
bool HasGovernmentEntries(CWord* w) {
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j)
    if (GovernmentListLength(w->homonyms.GetAt(j)) > 0) return true;
  return false;
}

}  // namespace

// Each pass fills in a missing governed word, finds its preposition and matches. A result with a
// subject ends the search; otherwise the candidates are rearranged for another pass. An invalid b
// gives the empty entry.
GovernmentEntry FindGovernment(CEngine* e, int16_t b, char kind, int16_t h, int16_t k) {
  // The five values fill the members in the order of their declaration, so that order must not
  // change; the rest keep their defaults.
  Search s{e, b, kind, k, Sentence(e)};
  if (!Valid(e, b)) return s.result;
  // Without entries nothing can match, and the searches leave no trace: the
  // answer is the empty entry at once.
  if (!HasGovernmentEntries(s.sentence ? LastAlt(e, b) : WordAt(e, b))) return s.result;
  s.h = Valid(e, h) ? h : -1;
  if (s.sentence)
    SentenceCandidates(s);
  else
    WordListCandidates(s);
  if (s.sentence && LevelOk(k)) {
    // Taken before the first pass, because a retry may clear a reflexive clitic in the engine
    // itself.
    std::memcpy(s.clitics, e->clitics[k], sizeof s.clitics);
    s.saved = true;
  }
  int firstH = -1, firstV = -1;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    if (!Valid(e, s.h)) {
      s.h = -1;
      if (AdjectiveKind(kind)) SearchAdjective(s);
      if (kind == 'n') SearchNoun(s);
    }
    if (!Valid(e, s.h) && kind == 'a' && HasAt(e, b, 'v', kPosVerbFamily, 't') && s.o == b + 2 && Is(e, b + 1, 'a')) s.h = b + 1;
    if (kind == 'n' && !Valid(e, s.h) && !NounFallback(s)) return Nothing(s);
    if (AdjectiveKind(kind) && !Valid(e, s.o) && SingleAdjectiveBetween(e, b, s.h)) return Nothing(s);
    if (Valid(e, s.h)) FindPreposition(s);
    // Retries move h and v, so the first pair is kept for the last attempt after the loop.
    if (pass == 0) firstH = s.h, firstV = s.v;
    ParticipleSubject(s);
    s.result = MatchNow(s);
    if (RetryAfterNothing(s)) continue;
    if (Found(s.result) && Valid(e, s.o)) {
      // The search writes to the clause here: a level without a subject receives the candidate
      // that made the match succeed. Restore is not called on this path.
      if (s.sentence && LevelOk(k) && !LevelHasSubject(e, k)) e->subjects[k][0].word = I16(s.o);
      return s.result;
    }
    if (!NextCandidate(s)) break;
  }
  // The clitics go back first, so the last match sees the clause as it was before the retries.
  Restore(s);
  MatchWithOpenSubject(s, firstH, firstV);
  return s.result;
}

void FindGovernment(CEngine* e, ComplementSlot* out, int16_t b, char kind, int16_t h, int16_t k) {
  // With a null out the search is not run at all, so its effects on the clause don't happen
  // either.
  if (out != nullptr) *out = FindGovernment(e, b, kind, h, k);
}

ValencySlot* GetGovernmentInLevel(CEngine* e, ValencySlot* out, int16_t b, char kind, int16_t k) {
  if (out == nullptr) return out;
  // Passing -1 as h leaves the governed word to be found by the search.
  const GovernmentEntry g = FindGovernment(e, b, kind, -1, k);
  // The entry is copied byte for byte into another type, so a change to the size of either must
  // stop the build here.
  static_assert(sizeof g == sizeof *out);
  std::memcpy(static_cast<void*>(out), &g, sizeof g);
  return out;
}

}  // namespace es_en
