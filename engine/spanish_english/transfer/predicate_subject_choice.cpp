// The second half of MatchPredicateSubject: candidates that cannot be the
// subject are removed, the rest ordered by distance from the predicate, and
// one chosen by rules tried in a fixed order.
#include <algorithm>
#include <cstdlib>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/transfer/predicate_subject_steps.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace predicate_args {
namespace {

// Narrows the collected subject candidates to the predicate's subject. CleanUp drops impossible
// and repeated words and fixes the selected valency, the rest are sorted by distance, and
// ChooseSubject then uses the predicate's 'A' governments to pick one of three rule sets. All
// steps work on the same SubjectSearch, whose slots and count n change with every removal, so an
// index or word read earlier may no longer describe the current slot. A non-null result ends the
// search; null from a helper means that the next rule has to be tried.
struct Choice {
  SubjectSearch& s;
  GroupSlot* out;
  int P, cs, g;

  int X(int i) const { return s.X(i); }
  bool Agrees(int x) const { return s.Valid(x) && TestSubjectVerbAgreement(s.e, I16(x), I16(P)) != 0; }
  bool Heads(int x) const { return IsAnimateNominal(s.e, s.W(x)) != 0; }
  bool Opener(int x) const { return s.Valid(x) && IsClauseOpenerAt(s.e, I16(x)) != 0; }
  int Check(int x) const { return CheckSubjectCandidate(s.e, I16(x), I16(cs), s.k); }
  int CheckAfter(int x) const { return CheckSubjectCandidateAfter(s.e, I16(x), I16(cs), s.k); }
  bool GovernsA(int flags, int x) const { return HasVerbGovernmentAt(s.e, I16(P), 'a', I16(flags), I16(x)) != 0; }
  // Accepts the relative itself at the clause start, or a preposition there whose second
  // alternative is the relative.
  bool QRelativeAtStart(int x) const {
    return x == cs && (s.Has(s.Alt(x, 0), 's', 5, "q") ||
                       (WordIsPreposition(s.e, s.Alt(x, 0)) != 0 && s.Has(s.Alt(x, 1), 's', 5, "q")));
  }
  // The infinitive condition of the level-1 and pronoun rules.
  bool InfinitiveCase() const {
    return WordHasVerbFormOf(s.e, s.Alt(P, 0), kInfinitiveForm) != 0 && !s.Prep(P - 1);
  }
  GroupSlot* Pick(int i) { return s.Choose(i, out); }
  GroupSlot* None() { return s.ChooseNone(out); }
};

// Steps 1 to 7: clean-up and the selected valency; null when the choice goes on.
GroupSlot* CleanUp(Choice& c) {
  SubjectSearch& s = c.s;
  if (!s.keyFound && s.VerbCode(c.P, 16) != 'P') {
    // The index advances only when the candidate stays, because a removal brings the next one to
    // the same index.
    for (int i = 0; i < s.n;) {
      const int x = s.X(i);
      const bool stays = x != c.g || c.QRelativeAtStart(x);
      if (stays) ++i;
      else s.Remove(i);
    }
  }
  if (s.n == 0) {
    *c.out = s.tmpl;
    return c.out;
  }
  // Candidate 0 has no government of its own but the key was found, so its slot is rebuilt from
  // the key. The template is changed on the way, and the compound test at the end of this function
  // reads its predicateVariant.
  if (s.S(0).govCode == 0 && s.keyFound && s.Role(s.S(0).word) != 'S') {
    s.key.predicateVariant = s.tmpl.predicateVariant;
    s.key.govFlags = s.tmpl.govFlags;
    PackGovernment(&s.tmpl, s.key);
    s.tmpl.mark = 'B';
    s.tmpl.word = s.S(0).word;
    s.tmpl.predicatePos = s.S(0).predicatePos;
    s.tmpl.predicateVariant = s.S(0).predicateVariant;
    s.S(0) = s.tmpl;
  }
  if (s.S(0).govCode == 0) return c.None();
  // Keeps the first slot of each word: words 7, 3, 7 become 7, 3.
  for (int i = 1; i < s.n;) {
    bool seen = false;
    for (int j = 0; j < i; ++j) seen = seen || s.X(j) == s.X(i);
    if (seen) s.Remove(i);
    else ++i;
  }
  ValencySlot& selected = s.e->selectedValencyB[s.k];
  GroupSlot saved[kSubjectSlots];
  // All candidate words are hidden as -1 while the valency is looked up for the level, then put
  // back, so that none stands as the subject during the search.
  for (int i = 0; i < kSubjectSlots; ++i) saved[i] = s.S(i), s.S(i).word = -1;
  GetGovernmentInLevel(s.e, &selected, I16(c.P), 'n', s.k);
  for (int i = 0; i < kSubjectSlots; ++i) s.S(i) = saved[i];
  // Second try when no argument was found: the first candidate left of the rightmost one after the
  // predicate stands in slot 0 for one look-up. With P = 5 and words 8, 3, 7 the bound is 8 and
  // word 3 is tried, then 8 is restored. With no candidate after the predicate the bound stays -1
  // and nothing is tried.
  if (s.n > 1 && !s.Valid(selected.argumentPos)) {
    int bound = -1;
    for (int i = 0; i < s.n; ++i)
      if (s.X(i) > c.P) bound = std::max(bound, s.X(i));
    for (int i = 0; bound >= 0 && i < s.n; ++i) {
      if (s.X(i) >= bound) continue;
      const int16_t keep = s.S(0).word;
      s.S(0).word = I16(s.X(i));
      GetGovernmentInLevel(s.e, &selected, I16(c.P), 'n', s.k);
      s.S(0).word = keep;
      break;
    }
  }
  // A word that the valency already uses as its argument cannot be the subject as well. A sole
  // candidate is kept even then.
  if (s.Valid(selected.argumentPos) && s.n > 1) {
    for (int i = 0; i < s.n; ++i)
      if (s.X(i) == selected.argumentPos) {
        s.Remove(i);
        break;
      }
  }
  // A valid group word with a predicate of code 'P' means no subject, unless the first word of a
  // compound also has 'P' and the template's variant is the last one.
  if (s.Valid(c.g) && s.VerbCode(c.P, 16) == 'P') {
    const bool groupKeeps = s.Compound() && s.CodeOf(s.FirstW(), 'v', 16) == 'P' && s.last == s.tmpl.predicateVariant;
    if (!groupKeeps) return c.None();
  }
  return nullptr;
}

// Stable, so candidates at equal distance keep the order in which they were collected. With P = 5,
// words 8, 4, 6 become 4, 6, 8. Index 0 is the nearest candidate from here on, which the final
// fallbacks rely on.
void OrderByDistance(SubjectSearch& s, int P) {
  std::stable_sort(&s.S(0), &s.S(0) + s.n,
                   [P](const GroupSlot& a, const GroupSlot& b) { return std::abs(a.word - P) < std::abs(b.word - P); });
}

// Step 10's link test: the clitic taken as a candidate is not attached to
// the group's last word (its head link names another position or another
// alternative of the predicate's slot).
bool NotLinkedToLastWord(SubjectSearch& s, int x) {
  CWord* w = s.W(x);
  return w != nullptr && !(w->linkPos == s.P && w->linkAlt == s.last);
}

// Removes at most one object-like candidate and decides only if a single one is left; otherwise
// the later rules go on with the shortened list.
GroupSlot* MarkedPairRule(Choice& c) {
  SubjectSearch& s = c.s;
  auto marked = [&](int i) {
    const int x = s.X(i);
    return s.Pron(x, 4, "ed") || (IsNominalAt(s.e, I16(x), s.k) != 0 && s.FollowsA(x));
  };
  for (int i = 0; i < s.n; ++i) {
    // Acts on the end of the first run of marked candidates: with marked, marked, unmarked it
    // looks at index 1. One with a candidate before it stays if that one has pronoun code 'I' and
    // it does not.
    if (!marked(i) || (i + 1 < s.n && marked(i + 1))) continue;
    if (i == 0 || s.PronCode(s.X(i - 1), 19) != 'I' || s.PronCode(s.X(i), 19) == 'I') s.Remove(i);
    break;
  }
  return s.n == 1 ? c.Pick(0) : nullptr;
}

// Chooses for a predicate with 'A' government under flag 2. Nouns without a preposition come
// first, then looser matches, then pronouns by code, and at last the nearest candidate.
GroupSlot* WithA2(Choice& c) {
  SubjectSearch& s = c.s;
  if (s.n == 1) return c.Pick(0);
  for (int i = 0; i < s.n; ++i) {
    const int x = s.X(i);
    // An animate noun that agrees with the verb is passed over in this pass; it can still be
    // reached through the last fallback.
    if (s.FollowsPrep(x) || !s.Noun(x) || (c.Heads(x) && c.Agrees(x))) continue;
    const int y = s.X(i + 1);
    // In level 1, a noun after the predicate gives way to the next candidate if that is an
    // unambiguous pronoun before the predicate, the main predicate stands earlier and no
    // direct-object clitic is present.
    if (s.k == 1 && x > c.P && s.Valid(s.e->predicate[0]) && s.e->predicate[0] < c.P && s.Valid(y) && s.Pronoun(y) &&
        y < c.P && HasSingleClassAt(s.e, I16(y)) != 0 && !c.Opener(y) && HasDirectObjectClitic(s.e, s.k, -1) == 0)
      return c.Pick(i + 1);
    if (!s.Valid(c.g) && i == 0 && s.n > 1) {
      const int x1 = s.X(1);
      if (c.Check(x) == 0 && s.Noun(x1) && c.Agrees(x) && !s.FollowsPrep(x) && !c.Agrees(x1) && !s.FollowsPrep(x1))
        return c.Pick(1);
    }
    return c.Pick(i);
  }
  const int x0 = s.X(0), x1 = s.X(1);
  if (s.Pron(x0, 4, "ed") && s.Valid(x1) && s.Role(x1) == 'S') return c.Pick(1);
  if (!s.Valid(c.g) && s.Code(x0, 19) == 'L' && s.In(x1) && s.Role(x1) == 'S') return c.Pick(1);
  for (int i = 0; i < s.n; ++i) {
    const int x = s.X(i);
    if (s.FollowsPrep(x) || s.Role(x) == 'S' || (c.Opener(x) && i > 0 && s.Pron(s.X(i - 1), 3, "v")) ||
        s.Pron(x, 5, "o"))
      continue;
    if (!c.Heads(x) || !c.Agrees(x)) return c.Pick(i);
  }
  for (int i = 0; i < s.n; ++i)
    if (s.Pron(s.X(i), 4, "b")) return c.Pick(i);
  for (int i = 0; i < s.n; ++i)
    if (s.Pron(s.X(i), 7, "i")) return c.Pick(i);
  return c.Pick(0);
}

// Step 13c's pronoun loop; null when it chose nothing.
GroupSlot* CandidateLoop(Choice& c) {
  SubjectSearch& s = c.s;
  for (int i = 0; i < s.n; ++i) {
    const int x = s.X(i);
    const int y = s.X(i + 1);
    if (s.k == 1 && s.Valid(y) && c.QRelativeAtStart(y) && !s.Valid(c.g) && x > c.P && c.CheckAfter(x) != 0 &&
        c.Agrees(x))
      return c.Pick(i + 1);
    if (s.FollowsPrep(x) || x == c.g) continue;
    // True when the word fails the position check, fails agreement, or stands with an infinitive
    // that has no preposition before it.
    const bool looseFit = c.CheckAfter(x) == 0 || c.InfinitiveCase() || !c.Agrees(x);
    // Passes over a noun only if there is no group word, it is not the nearest candidate, it
    // follows the predicate and it fits in every respect. With P = 5, a fitting noun at 8 with
    // index 1 is skipped, while one at 3 is taken.
    if (s.Noun(x) && (s.Valid(c.g) || i == 0 || x <= c.P || looseFit)) return c.Pick(i);
    const bool placed = x > c.P || (c.Opener(x) && HasSingleClassAt(s.e, I16(x)) != 0);
    if (placed && s.Pron(x, 7, "ix") &&
        (s.Valid(c.g) || (!s.Pron(x, 4, "ahij") && !s.Noun(x)) || looseFit))
      return c.Pick(i);
  }
  return nullptr;
}

// Chooses for a predicate without 'A' government under flag 2. After the single-candidate case and
// the clean-up of a rival, the rules run from the most specific to the nearest candidate.
GroupSlot* WithoutA2(Choice& c) {
  SubjectSearch& s = c.s;
  const bool c44 = s.Code44(c.P);
  if (s.n == 1) {
    const int x = s.X(0);
    const bool afterA = s.Valid(x - 1) && s.PrepA(x - 1);
    if (afterA && !s.NounClass(x, kSemanticPersons) && !c44 && c.GovernsA(4, x)) return c.None();
    // Set before Pick, so that the copy made for the caller carries the 'a' as well.
    if (afterA && s.Code(x, 19) != 'I') s.S(0).govCode = 'a';
    return c.Pick(0);
  }
  if (!s.Valid(c.g) && WordHasVerbFormOf(s.e, s.Alt(c.P, 0), kNonFiniteForms) == 0) {
    int pronoun = -1;
    for (int i = 0; i < s.n && pronoun < 0; ++i)
      if (s.Pronoun(s.X(i)) && !s.Pron(s.X(i), 4, "ahij")) pronoun = i;
    // Once a suitable pronoun is found, one rival noun or pronoun that agrees but gets zero from
    // the check is removed. The pronoun itself is never removed, so a candidate remains.
    for (int i = 0; pronoun >= 0 && i < s.n; ++i) {
      const int y = s.X(i);
      if (i == pronoun || !(s.Noun(y) || s.Pronoun(y)) || c.Check(y) != 0 || !c.Agrees(y)) continue;
      s.Remove(i);
      if (s.n == 1) return c.Pick(0);
      break;
    }
  }
  const int x0 = s.X(0), x1 = s.X(1);
  // With P = 5 this needs the pronoun at 4 and the other candidate after 5, directly behind "a"
  // and governed by the verb.
  if (c44 && s.Pron(x0, 5, "o") && x0 == c.P - 1 && s.Valid(x1) && x1 > c.P && s.FollowsA(x1) && c.GovernsA(2, x1))
    return c.Pick(0);
  if (c44 && s.Noun(x0) && s.NounClass(x0, kSemanticPersons)) return c.Pick(0);
  if (c44 && s.Noun(x1) && s.FollowsA(x1) && s.Has(x1, 'n', kPosSecondSemantic, valency_positions::kInanimateCode32)) return c.Pick(0);
  if (s.n == 2 && s.Compound() && WordHasStarGovernmentFlag2(s.e, s.FirstW()) != 0 &&
      HasReflexiveClitic(s.e, s.k, s.first) == 0 && WordHasClassReading(s.e, s.Alt(c.P, s.first + 1), 'p') != 0 &&
      s.CodeOf(s.Alt(c.P, s.first + 1), 'p', 20) != 'R' && !s.Pron(x0, 5, "o") && !s.Pron(x1, 5, "o") &&
      std::min(x0, x1) < c.P && c.P < std::max(x0, x1)) {
    // The list is sorted by distance, so the candidate before the predicate may be at either
    // index: with P = 5, words 6 and 2 put it at index 1.
    const int before = x0 < c.P ? 0 : 1;
    GroupSlot g{};
    GetVerbPrepGovernment(s.e, &g, s.FirstW(), '*', 2, -1);
    g.word = s.S(before).word;
    g.predicatePos = I16(c.P);
    g.predicateVariant = s.first;
    s.S(before) = g;
    *c.out = s.S(0);
    return c.out;
  }
  if (GroupSlot* chosen = CandidateLoop(c)) return chosen;
  if (c44) {
    for (int i = 0; i < s.n; ++i)
      if (s.FollowsA(s.X(i))) {
        c.Pick(i);
        // Pick has already moved the candidate to slot 0 and copied it, so the changed slot must
        // be copied to out again.
        s.S(0).govCode = 'a';
        *c.out = s.S(0);
        return c.out;
      }
    for (int i = 0; i < s.n; ++i) {
      const int x = s.X(i);
      if (s.Pron(x, 7, "ax") && x != c.g && (c.CheckAfter(x) == 0 || !c.Agrees(x))) return c.Pick(i);
    }
  }
  for (int i = 0; i < s.n; ++i) {
    const int x = s.X(i);
    if (!s.FollowsPrep(x) && !s.Pron(x, 5, "o") && !s.Pron(x, 3, "q") && HasSingleClassAt(s.e, I16(x)) != 0)
      return c.Pick(i);
  }
  // An object pronoun that agrees in features with the next candidate is taken as its double and
  // dropped; the final Pick(0) then returns that next candidate.
  if (s.n > 1 && s.Pron(s.X(0), 4, kObjectCases) && s.Pron(s.X(0), 5, "o")) {
    CWord* w0 = s.W(s.X(0));
    CWord* w1 = s.W(s.X(1));
    const bool same = (s.Pronoun(s.X(1)) && !s.Pron(s.X(1), 3, "q") &&
                       UnifyFeatures(s.e, w0, 'm', w1, 'm', '?', 0, 1, 2, 4) != 0) ||
                      (s.Noun(s.X(1)) && UnifyFeatures(s.e, w0, 'm', w1, 'n', '?', 0, 1, 2, 4) != 0);
    if (same) s.Remove(0);
  }
  return c.Pick(0);
}

// Chooses for a predicate with 'A' government under flag 4: a noun without any preposition wins,
// then the nearest candidate if the predicate passes the code 44 test.
GroupSlot* WithA4(Choice& c) {
  SubjectSearch& s = c.s;
  for (int i = 0; i < s.n; ++i)
    if (!s.FollowsPrep(s.X(i)) && s.Noun(s.X(i))) return c.Pick(i);
  if (s.Code44(c.P)) return c.Pick(0);
  // Survivors are gathered in a separate array, because EmptyAll clears the slots before they are
  // written back.
  GroupSlot kept[kSubjectSlots];
  int m = 0;
  bool moved = false;
  const bool firstIn44 = LevelWords::InSet(s.CodeOf(s.FirstW(), 'v', 44), kCode44Classes);
  for (int i = 0; i < s.n; ++i) {
    const int x = s.X(i);
    if (s.FollowsA(x)) continue;
    if (!moved) {
      // The first noun, suitable pronoun or 'S' word not behind "a" moves to the front, and the
      // candidates skipped before it are lost.
      if (s.Noun(x) || (s.Pronoun(x) && !s.Pron(x, 7, "a")) || s.Role(x) == 'S') {
        kept[m++] = s.S(i);
        moved = true;
      }
      continue;
    }
    // After the first survivor, a candidate stays only if it was found for the compound's first
    // variant and that word is in the code 44 classes.
    if (firstIn44 && s.S(i).predicateVariant == s.first) kept[m++] = s.S(i);
  }
  if (!moved) {
    // Nothing moved up: the candidates after "a" are dropped all the same
    // ("lo vi a Juan" keeps Juan for the object), then candidate 0 or none.
    for (int i = 0; i < s.n;) {
      if (s.FollowsA(s.X(i))) s.Remove(i);
      else ++i;
    }
    return s.n == 0 ? c.None() : c.Pick(0);
  }
  s.EmptyAll();
  for (int i = 0; i < m; ++i) s.S(i) = kept[i];
  s.n = m;
  *c.out = s.S(0);
  return c.out;
}

}  // namespace

GroupSlot* ChooseSubject(SubjectSearch& s, GroupSlot* out) {
  Choice c{s, out, s.P, s.Start(), s.Group()};
  if (GroupSlot* done = CleanUp(c)) return done;
  OrderByDistance(s, c.P);
  // Read after the sort, which may have put another candidate in slot 0.
  const int x0 = s.X(0);
  // The only candidate stands behind "a" and the reflexive verb governs that "a", so it is a
  // complement and the level has no subject.
  if (s.n == 1 && HasReflexiveClitic(s.e, s.k, s.S(0).predicateVariant) != 0 && !s.Compound() && s.FollowsA(x0) &&
      c.GovernsA(1, x0))
    return c.None();
  const CliticSlot& reflexive = FindReflexiveCliticSlot(s.e, s.k, s.first);
  // The reflexive clitic itself may have been collected as a candidate. It is removed when the
  // first verb's own frame has a reflexive use and the clitic is not linked to the last word. From
  // then on x0 may be out of date, so later tests read slot 0 again.
  if (s.Compound() && reflexive.role == 'R' && x0 == reflexive.word && NotLinkedToLastWord(s, x0) &&
      s.FirstReading() != nullptr && s.FirstReading()->valencyFrame != nullptr &&
      ReflexiveUse(s.FirstReading()->valencyFrame[0]) != 0) {
    s.Remove(0);
    if (s.n == 0) {
      *out = s.tmpl;
      return out;
    }
  }
  GroupSlot a4{}, a2{}, a5{};
  // The same government is asked for under three flag values, and which of them answer decides the
  // rule set. No argument word is given, hence the -1.
  GetVerbPrepGovernmentAt(s.e, &a4, I16(c.P), 'A', 4, -1);
  GetVerbPrepGovernmentAt(s.e, &a2, I16(c.P), 'A', 2, -1);
  GetVerbPrepGovernmentAt(s.e, &a5, I16(c.P), 'A', 5, -1);
  if (a2.govCode != 0 && s.n > 1)
    if (GroupSlot* done = MarkedPairRule(c)) return done;
  // A flag-4 government with subCode '<' counts as absent when the level has a valid group word.
  if (a4.govCode == 0 || (a4.subCode == '<' && s.Valid(c.g))) {
    if (a5.govCode != 0 && HasReflexiveClitic(s.e, s.k, -1) != 0 && s.n == 1 && s.FollowsA(s.X(0)) &&
        !s.Code44(c.P))
      return c.None();
    return a2.govCode != 0 ? WithA2(c) : WithoutA2(c);
  }
  return WithA4(c);
}

}  // namespace predicate_args

}  // namespace es_en
