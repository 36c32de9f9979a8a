// The frame matcher: locates the argument of a predicate and its
// preposition, checks the words between them, and tries the predicate's
// alternatives in a fixed order.
#include <cstring>

#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/valency/valency_frames_internal.h"
#include "engine/spanish_english/valency/valency_frames_match.h"
#include "engine/spanish_english/valency/valency_frames_slots.h"

namespace es_en {

using namespace valency_frames;

namespace {

// Decides whether an argument near a predicate fills one of the predicate's valency entries, and
// hands the matching entries back in the caller's frame. MatchValencyFrame fixes the argument and
// its preposition, then carries them in a CWalk through the check of the words between, the choice
// of a predicate alternative and the trials against the slot matcher. The order matters: the walk
// finds the separator U, ChooseAlternative may replace it and derives Z from it, and RunTrials
// needs both. At the word-list stage there are no sentence slots, so the predicate's word is
// matched directly.
constexpr char kQuote = '"';

bool SinglePrepositionAt(CEngine* e, int p) {
  return Valid(e, p) && IsPrepositionAt(e, I16(p)) != 0 && HasSingleClassAt(e, I16(p)) != 0;
}
bool PronounAt(CEngine* e, int p) { return Valid(e, p) && IsPronounAt(e, I16(p)) != 0; }
bool NonFiniteAt(CEngine* e, int p) { return Valid(e, p) && IsNonFiniteAt(e, I16(p)) != 0; }
bool AdverbAt(CEngine* e, int p) { return Valid(e, p) && IsAdverbAt(e, I16(p)) != 0; }
// A position outside the sentence gives 0, which equals none of the letters the callers compare
// with.
char Code2(CEngine* e, int p) { return static_cast<char>(Valid(e, p) ? GetCodeAt(e, I16(p), 2) : 0); }

// The position just after the noun group starting at p; p when there is none.
int AfterNounGroup(CEngine* e, int p) {
  // end is inclusive: a group from 5 to 7 gives 8. An answer equal to p means no progress, and
  // SearchArgument's loop stops on it.
  int16_t end = -1;
  const int head = FindNounGroupHeadEx(e, I16(p), -1, end);
  return head >= 0 && end >= p ? end + 1 : p;
}

// Step 1 with a given argument: the preposition before it, pronouns,
// quotes and adverbs in between.
int PrepositionBefore(CEngine* e, int A) {
  // Nearest first. With A = 7 the preposition may stand at 6, at 5 behind one pronoun, at 4 behind
  // two, or at 5 behind a quote or an adverb.
  if (SinglePrepositionAt(e, A - 1)) return A - 1;
  if (SinglePrepositionAt(e, A - 2) && PronounAt(e, A - 1)) return A - 2;
  if (SinglePrepositionAt(e, A - 3) && PronounAt(e, A - 2) && PronounAt(e, A - 1)) return A - 3;
  if (SinglePrepositionAt(e, A - 2) && (ClassAt(e, A - 1) == kQuote || AdverbAt(e, A - 1))) return A - 2;
  return -1;
}

// Step 1 without an argument: searched right of M.
void SearchArgument(CEngine* e, int M, int& d, int& A) {
  // The adverbs passed here only help to find a preposition; if none follows, q is dropped and the
  // search starts again from M + 1.
  int q = M + 1;
  while (AdverbAt(e, q) && Code2(e, q) != 'v') ++q;
  if (Valid(e, q) && IsPrepositionAt(e, I16(q)) != 0 && Valid(e, q + 1)) {
    d = q;
    int p = q + 1;
    // Noun groups between the preposition and the non-finite form are jumped whole. The loop ends
    // at a non-finite form, or where no group begins.
    while (Valid(e, p) && !NonFiniteAt(e, p)) {
      const int next = AfterNounGroup(e, p);
      if (next == p) break;
      p = next;
    }
    while (PronounAt(e, p) && Valid(e, p + 1)) ++p;
    A = p;
    return;
  }
  // Without a preposition the argument is placed by position alone: with M = 3 and a pronoun at 4,
  // A becomes 5. It may fall past the last word, so the caller still has to test it.
  d = -1;
  const int after = AfterNounGroup(e, M + 1);
  if (after != M + 1)
    A = after;
  else
    A = PronounAt(e, M + 1) ? M + 2 : M + 1;
}

// State shared by the steps after the argument is fixed: level k, predicate M, argument A and
// preposition d (-1 for none). The walk goes leftwards and overwrites U, so U ends as the leftmost
// separator it met.
struct CWalk {
  CEngine* e;
  int k, M, A, d;
  int U = -1;
  bool sentence;
  bool estarM;  // M has a verb reading with 130 '3'
};

// Judges a word that no earlier rule of the walk let through; one refusal ends the whole match.
// With estarM set, nothing is accepted here.
bool AcceptedOther(const CWalk& w, int S) {
  CEngine* e = w.e;
  if (w.estarM || ClassAt(e, S) == '(') return false;
  const bool conjunction = IsConjunctionAt(e, I16(S)) != 0;
  if (w.sentence && w.k == 0 && conjunction) return false;
  if (w.sentence && w.k != 1 && S == w.M + 1 && IsParticleAt(e, I16(S)) != 0 && HasAt(e, S, 'k', 3, 'i') &&
      IsInfinitiveAt(e, I16(w.M)) != 0)
    return false;
  if (w.sentence && (IsClauseOpenerAt(e, I16(S)) != 0 || IsAdjectiveAt(e, I16(S)) != 0 ||
                     IsParticipleWord(e, FirstAlt(e, S))))
    return false;
  // A conjunction with '3' at position 3 is refused at every level; level 0 of a sentence has
  // already refused all conjunctions above.
  return !(conjunction && HasAt(e, S, 'c', 3, '3'));
}

// Step 3: the words between M and A. False ends the search with no match.
bool WalkBetween(CWalk& w) {
  CEngine* e = w.e;
  for (int S = w.A - 1; S > w.M; --S) {
    // Recorded before the skips below, so a separator that is also the preposition or an adverb
    // still sets U.
    if (IsSeparatorAt(e, I16(S)) != 0) w.U = S;
    if (S == w.d) continue;
    if (AdverbAt(e, S)) {
      const char c2 = Code2(e, S);
      if (c2 != 'v' && !(c2 == 'a' && w.estarM)) continue;
    }
    // A separator and the role 'S' verb before it are passed as a pair, provided the verb's first
    // verb alternative is non-finite. With the separator at 6 and the verb at 5, the walk goes on
    // at 4. The bound on S keeps M from being taken for that verb.
    if (w.sentence && w.M < S - 1 && IsSeparatorAt(e, I16(S)) != 0 && IsVerbAt(e, I16(S - 1)) != 0 &&
        RoleAt(e, S - 1) == 'S') {
      CWord* verb = AltAt(e, S - 1, FindNextVerbAlternative(e, I16(S - 1), -1));
      if (verb == nullptr || WordIsNonFinite(e, verb) == 0) return false;
      --S;  // the loop steps on to S - 2
      continue;
    }
    if (ClassAt(e, S) == ',') {
      int other = S - 1;
      while (other > w.M && ClassAt(e, other) != ',') --other;
      // Two commas enclose an insertion, whose words are passed untested and cannot set U: commas
      // at 9 and 5 resume the walk at 4. A lone comma is tolerated at level 1 only.
      if (other > w.M) {
        S = other;  // the loop steps on past the other comma
        continue;
      }
      if (w.k == 1) continue;
      return false;
    }
    if (!AcceptedOther(w, S)) return false;
  }
  return true;
}

// Step 6: the separator U and the predicate alternative Z of level 1.
int ChooseAlternative(CEngine* e, const CWalk& w, int& U) {
  const int M = w.M;
  CWordSlot* slotM = SlotAt(e, M);
  // With no separator met at level 1, the clause start can stand in for it. U is the caller's
  // variable, so this also moves RunTrials to its separator trials.
  if (w.k == 1 && !Valid(e, U)) {
    const int start = e->clauseStart[1];
    if (Has(e, AltAt(e, w.A, SlotAt(e, w.A) != nullptr ? SlotAt(e, w.A)->current : 0), 'v', 417, 'i'))
      U = start;
    else if (ClassOfLast(e, start - 1) == ',')
      U = start;
  }
  int Z = -1;
  if (w.k == 1 && Valid(e, U) && M + 1 < U && RoleAt(e, U - 1) == 'S') {
    const int end = e->clauseEnd[1];
    CWord* before = FirstAlt(e, U - 1);
    CWord* last = FirstAlt(e, end);
    // Parallel means that the slots before U and at the clause end both begin with a preposition
    // of the same class letter. Such a pair keeps M on the general choice below instead of its
    // third alternative.
    const bool parallel = RoleAt(e, end) == 'S' && IsInfinitiveAt(e, I16(end)) != 0 && WordIsPreposition(e, before) &&
                          WordIsPreposition(e, last) && PrepCode(e, before) == PrepCode(e, last);
    CWord* firstVerb = AltAt(e, U - 1, FindNextVerbAlternative(e, I16(U - 1), -1));
    if (!parallel && WordIsSeparator(e, before) == 0 && IsInfinitiveWord(e, firstVerb)) Z = slotM->third;
  }
  if (Z != -1 || !Valid(e, U)) return Z;
  // Z is overwritten, so the last verb alternative below third without 'A' wins. With verbs at 1,
  // 2 and 3, third = 4 and 'A' on 3 only, Z is 2.
  for (int j = FindNextVerbAlternative(e, I16(M), -1); j >= 0 && j < slotM->third;
       j = FindNextVerbAlternative(e, I16(M), I16(j))) {
    if (!Has(e, slotM->GetAt(j), 'v', 18, 'A')) Z = j;
  }
  if (Z < 0) Z = slotM->second;
  // Only the fallback to second can still carry 'A' here; the next alternative is then preferred
  // if the slot has one.
  if (Has(e, AltAt(e, M, Z), 'v', 18, 'A') && Z + 1 < slotM->Count()) ++Z;
  return Z;
}

}  // namespace

namespace {

// Trial 4: the reflexive clitic of level k is disregarded for one try; the
// eight clitic slots are put back whatever the outcome.
int16_t MatchWithoutReflexive(CEngine* e, ValencySlot* frame, int k, int M, char c, CWord* P, int A) {
  // The slot matcher reads clitics from the engine's store and not from an argument, so hiding one
  // means changing the store for the length of the call.
  CliticSlot saved[kCliticSlots];
  std::memcpy(saved, e->clitics[k], sizeof saved);
  SetReflexiveClitic(e, I16(k), -1, -1);
  const int16_t matched = MatchValencySlots(e, frame, SlotAt(e, M)->current, I16(M), c, P, FirstAlt(e, A), I16(k));
  std::memcpy(e->clitics[k], saved, sizeof saved);
  return matched;
}

// The first preposition among slot M's alternatives from third - 1 down to 1.
CWord* PrepositionAmongAlternatives(CEngine* e, int M) {
  CWordSlot* slot = SlotAt(e, M);
  for (int j = slot->third - 1; j >= 1; --j)
    if (j < slot->Count() && WordIsPreposition(e, slot->GetAt(j)) != 0) return slot->GetAt(j);
  return nullptr;
}

// The first match wins. MatchValencySlots clears the frame on entry, so a failed trial leaves
// nothing for the next one. Z is used only with a separator; without one the current alternative
// is tried.
int16_t RunTrials(CEngine* e, ValencySlot* frame, const CWalk& w, char c, CWord* P, int U, int Z) {
  const int k = w.k, M = w.M, A = w.A;
  CWordSlot* slotM = SlotAt(e, M);
  const bool separator = Valid(e, U);
  CWord* skipped = SkipPrepositionPronounAltsAt(e, I16(A));
  if (separator && Z >= 0 && MatchValencySlots(e, frame, I16(Z), I16(M), c, P, skipped, I16(k)) != 0) return 1;
  if (!separator && MatchValencySlots(e, frame, slotM->current, I16(M), c, P, skipped, I16(k)) != 0) return 1;
  if (separator && slotM->Count() > 1) {
    // An argument without a preposition of its own may borrow one from the alternatives in the
    // predicate's slot. The mark '1' tells entries won this way from the others.
    CWord* prep = P != nullptr ? P : PrepositionAmongAlternatives(e, M);
    if (prep != nullptr && MatchValencySlots(e, frame, slotM->second, I16(M), c, prep, FirstAlt(e, A), I16(k)) != 0) {
      for (int i = 0; i < kSlots && ValencyKind(frame[i]) != 0; ++i) EntryMark(frame[i]) = '1';
      return 1;
    }
  }
  // The reflexive clitic is set aside only for a pronoun with 'x' at 3 and an argument at most two
  // places to the right; an argument left of M passes the distance test too.
  if (LevelValid(k) && HasReflexiveClitic(e, I16(k), -1) != 0 &&
      HasAt(e, FindReflexiveCliticSlot(e, I16(k), -1).word, 'm', 3, 'x') && A - M <= 2)
    return MatchWithoutReflexive(e, frame, k, M, c, P, A);
  return 0;
}

// Step 4: a gerund must stand next to its predicate, and the argument must
// have a non-finite reading. Null when the argument does not qualify.
CWord* ArgumentWord(CEngine* e, const CWalk& w) {
  const int M = w.M, A = w.A;
  if (w.sentence && IsGerundWord(e, FirstAlt(e, A))) {
    // With M = 4 a gerund passes at 5, at 6 behind a pronoun with 'I' at 19, or at any distance
    // straight after a conjunction.
    const bool nextTo = A == M + 1 || (A == M + 2 && HasAt(e, M + 1, 'm', 19, 'I')) ||
                        IsConjunctionAt(e, I16(A - 1)) != 0;
    if (!nextTo) return nullptr;
  }
  CWord* X = WordAt(e, A);
  if (w.sentence) {
    CWordSlot* slot = SlotAt(e, A);
    X = slot->GetAt(0);
    // A preposition can be alternative 0 of the argument's own slot; the next alternative is then
    // the word to test.
    if (WordIsPreposition(e, X) != 0 && slot->Count() > 1) X = slot->GetAt(1);
  }
  return X != nullptr && WordIsNonFinite(e, X) != 0 ? X : nullptr;
}

}  // namespace

int16_t MatchValencyFrame(CEngine* engine, ValencySlot* frame, int16_t k, int16_t M, char c, int16_t A) {
  // Cleared ahead of the checks so that every early return leaves an empty frame;
  // ClearValencyFrame accepts null.
  ClearValencyFrame(frame);
  CEngine* e = engine;
  if (e == nullptr || frame == nullptr || !Valid(e, M)) return 0;
  int d = -1;
  int arg = A;
  if (arg != -1)
    d = PrepositionBefore(e, arg);
  else
    SearchArgument(e, M, d, arg);
  // The position may hold the preposition itself: arg = 6 with a non-finite word at 7 becomes d =
  // 6 and arg = 7.
  if (IsPrepositionAt(e, I16(arg)) != 0 && NonFiniteAt(e, arg + 1)) {
    d = arg;
    arg = arg + 1;
  }
  const bool sentence = !WordListStage(e);
  if (!Valid(e, arg)) return 0;
  if (sentence && Valid(e, d) && WordIsArticle(e, LastAlt(e, d)) != 0) return 0;  // "al", "del"
  CWalk w{e, k, M, arg, d, -1, sentence, Has(e, WordAt(e, M), 'v', kPosVerbFamily, '3')};
  if (!WalkBetween(w)) return 0;
  // Done after the walk on purpose: had d been set earlier, the walk would have skipped M + 1
  // instead of judging it.
  if (w.d < 0 && IsPrepositionAt(e, I16(M + 1)) != 0 && FindGroupNoun(e, M + 1, 1, 'a') < 0 &&
      (!Valid(e, M + 2) || IsNullWordAt(e, I16(M + 2)) == 0))
    w.d = M + 1;
  CWord* X = ArgumentWord(e, w);
  if (X == nullptr) return 0;
  CWord* P = Valid(e, w.d) ? WordAt(e, w.d) : nullptr;
  int16_t matched = 0;
  if (!sentence) {
    // Level -1 stands for no clause, so the clause-store rules that need a level do not apply.
    matched = MatchValencySlotsForWord(e, frame, WordAt(e, M), M, c, P, X, -1) != 0 ? 1 : 0;
  } else {
    int U = w.U;
    const int Z = ChooseAlternative(e, w, U);
    matched = RunTrials(e, frame, w, c, P, U, Z);
  }
  if (matched == 0) {
    ClearValencyFrame(frame);
    return 0;
  }
  // A zero kind ends the frame, so only the leading filled slots get the position, as it stands
  // after any shift past a preposition.
  for (int i = 0; i < kSlots && ValencyKind(frame[i]) != 0; ++i) frame[i].argumentPos = I16(arg);
  return 1;
}

int16_t CanMatchValencyFrame(CEngine* engine, int16_t M, char c, int16_t A) {
  ValencySlot scratch[kSlots];
  return MatchValencyFrame(engine, scratch, 0, M, c, A);
}

}  // namespace es_en
