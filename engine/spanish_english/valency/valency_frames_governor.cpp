// The governor of a verbal argument: a leftward search over transparent
// words, noun-group chains and one intervening sub-clause, and the clause
// analysis entry that applies what it finds.
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/valency/valency_frames_governor.h"
#include "engine/spanish_english/valency/valency_frames_internal.h"
#include "engine/spanish_english/valency/valency_frames_slots.h"

namespace es_en {

using namespace valency_frames;

namespace {

constexpr int kMaxCandidates = 10;  // the answer is -1 once the counter passes it

bool HasEntries(CHomonym* h) { return h != nullptr && h->valencyFrame != nullptr && ValencyKind(h->valencyFrame[0]) != 0; }
bool FirstReadingHas(CEngine* e, int p, int k, char ch) {
  CHomonym* h = FirstHomonym(WordAt(e, p));
  return h != nullptr && static_cast<uint8_t>(h->grammarCode[k]) == static_cast<uint8_t>(ch);
}
char FirstReadingLetter(CWord* w, int k) {
  CHomonym* h = FirstHomonym(w);
  return h != nullptr ? h->grammarCode[k] : 0;
}

// An adverb whose first reading has no valency entry, or a word whose first
// pronoun reading has 'I' at 19.
bool Transparent(CEngine* e, int p) {
  CWord* w = WordAt(e, p);
  if (w == nullptr) return false;
  if (WordIsAdverb(e, w) != 0 && !HasEntries(FirstHomonym(w))) return true;
  return FirstOf(e, w, 'm', 19) == 'I';
}
int StepOverTransparent(CEngine* e, int p) {
  while (Transparent(e, p) && Valid(e, p - 1)) --p;
  return p;
}

struct CSearch {
  CEngine* e;
  ValencySlot* frame;
  int A;
  int k;
  bool sentence;
  CWord* P = nullptr;
  CWord* X = nullptr;

  // Alternative j of slot p (the word at p in the word-list stage) as cls.
  bool Match(int p, int j, char cls) {
    if (!sentence) return MatchValencySlotsForWord(e, frame, WordAt(e, p), I16(p), cls, P, X, I16(k)) != 0;
    return MatchValencySlots(e, frame, I16(j), I16(p), cls, P, X, I16(k)) != 0;
  }
  int Current(int p) const { return sentence ? SlotAt(e, p)->current : 0; }
  int LastIndex(int p) const { return sentence ? SlotAt(e, p)->Count() - 1 : 0; }
};

// The noun alternatives of a joined group at e (sentence stage).
bool MatchNounAlternatives(CSearch& s, int e, CWord* L, CWord* K) {
  CEngine* en = s.e;
  CWordSlot* slot = SlotAt(en, e);
  if (K != L && WordIsNoun(en, K) != 0 && s.Match(e, s.LastIndex(e), 'n')) return true;
  if (slot->current < slot->third && s.Match(e, slot->third, 'n')) return true;
  if (!FirstReadingHas(en, e, 405, 'A')) return false;
  for (int j = slot->current; j <= slot->third && j < slot->Count(); ++j) {
    if (static_cast<uint8_t>(FirstReadingLetter(slot->GetAt(j), 407)) <= '0') continue;
    int before = j - 1;
    if (before >= 0 && WordIsSeparator(en, slot->GetAt(before)) != 0) --before;
    return before >= 0 && s.Match(e, before, WordGetClassLetter(en, slot->GetAt(before)));
  }
  return false;
}

// Step 3.1: a noun candidate after a preposition.
bool MatchNounCandidate(CSearch& s, int e, CWord* L, CWord* K) {
  const bool adjectiveK = WordIsAdjective(s.e, K) != 0;
  if (adjectiveK ? s.Match(e, s.LastIndex(e), 'a') : s.Match(e, s.Current(e), 'n')) return true;
  if (s.sentence && MatchNounAlternatives(s, e, L, K)) return true;
  if (adjectiveK && s.Match(e, s.Current(e), 'n')) {
    EntryMark(s.frame[0]) = '1';
    return true;
  }
  if (PrepCode(s.e, s.P) != 'a' || WordIsNoun(s.e, K) == 0) return false;
  // A noun without an entry takes an infinitive after "a" by default.
  ClearValencyFrame(s.frame);
  ValencyKind(s.frame[0]) = 'a';
  ArgumentForm(s.frame[0]) = kInfinitiveValue;
  EnglishCode(s.frame[0]) = '\xE9';
  EnglishForm(s.frame[0]) = kInfinitiveValue;
  PredicateClass(s.frame[0]) = 'n';
  s.frame[0].predicatePos = I16(e);
  s.frame[0].predicateAlt = I16(s.Current(e));
  return true;
}

// The start of the noun group around e, or -1.
int GroupStartAround(CEngine* en, int e) {
  const int noun = FindGroupNoun(en, e, 0, 'a');
  if (noun >= 0) return FindNounGroupStart(en, I16(noun));
  if (IsNounAt(en, I16(e)) != 0) return FindNounGroupStart(en, I16(e));
  return IsPronounAt(en, I16(e)) != 0 ? e : -1;
}

// Step 3.4: a verb candidate, or the verb before the noun group around it.
bool MatchVerbCandidate(CSearch& s, int e) {
  CEngine* en = s.e;
  if (s.Match(e, s.Current(e), 'v')) return true;
  if (s.sentence && s.A == e + 2 && IsSeparatorAt(en, I16(s.A - 1)) != 0) {
    CWordSlot* slot = SlotAt(en, e);
    if (slot->second < slot->third && IsInfinitiveWord(en, AltAt(en, e, slot->third)) && s.Match(e, slot->second, 'v'))
      return true;
  }
  if (HasMixedClassesAt(en, I16(e)) == 0) return false;
  const int g = GroupStartAround(en, e);
  if (g < 0) return false;
  if (IsVerbAt(en, I16(g - 1)) != 0) return s.Match(g - 1, s.Current(g - 1), 'v');
  return IsVerbAt(en, I16(g - 2)) != 0 && PrepClassAt(en, g - 1) == 'a' && s.Match(g - 2, s.Current(g - 2), 'v');
}

bool MatchCandidate(CSearch& s, int e) {
  CEngine* en = s.e;
  CWord* L = WordAt(en, e);
  CWord* K = s.sentence ? LastAlt(en, e) : L;
  if (WordIsNoun(en, L) != 0 && s.P != nullptr) return MatchNounCandidate(s, e, L, K);
  if (WordIsAdjective(en, L) != 0) return s.Match(e, s.Current(e), 'a');
  if (WordIsAdverb(en, L) != 0 && HasEntries(FirstHomonym(L))) return s.Match(e, s.Current(e), 'd');
  if (WordIsVerb(en, L) != 0) return MatchVerbCandidate(s, e);
  return false;
}

bool JoinedInfinitiveAt(CEngine* en, int p) {
  CWordSlot* slot = SlotAt(en, p);
  return slot != nullptr && IsVerbAt(en, I16(p)) != 0 && slot->second < slot->third &&
         IsInfinitiveWord(en, AltAt(en, p, slot->third));
}

// The next candidate start after e; -1 ends the candidate search.
int NextStart(const CSearch& s, int e) {
  CEngine* en = s.e;
  const int A = s.A;
  if (IsNounAt(en, I16(e)) != 0 && Valid(en, e - 2)) {
    const int before = FindNounGroupStart(en, I16(e)) - 1;
    if (IsPrepositionAt(en, I16(before)) != 0 && Valid(en, before - 1)) return before - 1;
  }
  if (s.sentence && IsSeparatorAt(en, I16(A - 1)) != 0 &&
      (FirstReadingHas(en, A - 2, 405, 'A') || JoinedInfinitiveAt(en, A - 2)))
    return A - 2;
  if (s.sentence && IsPrepositionAt(en, I16(A - 1)) != 0 && IsSeparatorAt(en, I16(A - 2)) != 0 &&
      FirstReadingHas(en, A - 3, 405, 'A'))
    return A - 3;
  if (IsSeparatorAt(en, I16(e)) != 0 && FirstReadingHas(en, e - 1, 405, 'A')) return e - 1;
  return -1;
}

// Step 4: back over at most one verb to the clause opener before it; the
// position before the opener, or -1.
int RestartBeforeOpener(CEngine* en, int e) {
  bool verbPassed = false;
  for (int p = e; ; --p) {
    if (!Valid(en, p)) return -1;
    const char* code = GetCodeFrom2At(en, I16(p));
    if (code != nullptr && (code[0] == '(' || code[0] == ')')) return -1;
    if (verbPassed && IsClauseOpenerAt(en, I16(p)) != 0) return p - 1;
    if (IsVerbAt(en, I16(p)) != 0) {
      if (verbPassed) return -1;
      verbPassed = true;
    }
  }
}

}  // namespace

int16_t BuildValencyFrameAt(CEngine* engine, int16_t A, ValencySlot* frame, int16_t k) {
  ClearValencyFrame(frame);
  CEngine* e = engine;
  if (e == nullptr || frame == nullptr || !Valid(e, A)) return -1;
  CSearch s{e, frame, A, k, !WordListStage(e)};
  s.X = s.sentence ? FirstAlt(e, A) : WordAt(e, A);
  int N = A - 1;
  int O = -1;
  // Each restart moves left past a clause opener, so the passes are bounded.
  while (true) {
    ClearValencyFrame(frame);
    if (!Valid(e, N)) return -1;
    N = StepOverTransparent(e, N);
    int start = N;
    int prep = O;
    if (IsPrepositionAt(e, I16(N)) != 0 && Valid(e, N - 1)) {
      prep = N;
      start = N - 1;
    }
    O = prep;
    if (s.sentence && Valid(e, prep) && WordIsArticle(e, LastAlt(e, prep)) != 0) return -1;
    s.P = Valid(e, prep) ? WordAt(e, prep) : nullptr;
    int at = start;
    for (int counter = 0; at >= 0; ++counter) {
      if (counter > kMaxCandidates) return -1;
      at = StepOverTransparent(e, at);
      if (MatchCandidate(s, at)) return I16(at);
      ClearValencyFrame(frame);
      const int next = NextStart(s, at);
      if (next < 0) break;
      at = next;
    }
    const int restart = RestartBeforeOpener(e, at);
    if (restart < 0 || restart >= N) return -1;
    N = restart;
  }
}

ValencySlot* GetGoverningValencySlotAt(CEngine* engine, ValencySlot* out, int16_t A, int16_t k) {
  if (out == nullptr) return out;
  ValencySlot scratch[kSlots];
  BuildValencyFrameAt(engine, A, scratch, k);
  *out = scratch[0];
  return out;
}

int16_t TestValencyFrameAt(CEngine* engine, int16_t A, int16_t k) {
  ValencySlot scratch[kSlots];
  return BuildValencyFrameAt(engine, A, scratch, k);
}

}  // namespace es_en
