// The antecedent of a relative clause and the English form of its pronoun.
#include "engine/spanish_english/valency/relative_clauses.h"

#include <cstring>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/relative_agreement.h"
#include "engine/spanish_english/valency/subject_agreement.h"
#include "engine/spanish_english/valency/tense_sequence.h"

namespace es_en {

using namespace valency_positions;
using namespace slot_positions;

namespace {

// Finds the noun or pronoun that a clause opening with a relative word refers to, and sets the
// English form of that word. FindRelativeAntecedent takes a head position from FindHead, may move
// it back in StepOverGroup, and hands it to Search, which looks for an alternative of the head
// that agrees with the relative word. TranslateClauseRelativePronoun marks that alternative and
// passes the context to ApplyRelativePronounTranslation, which writes the translation and may
// delete or join words. Both work from the engine's per-level clauseStart and candidateGroup, so
// positions held in locals need care once the sentence is edited.
constexpr int kShortCodeLimit = 10;
constexpr char kWideSemClasses[] = "isjhg2e\xED";

bool InLevel(int k) { return k >= 0 && k < CLAUSE_LEVELS; }
bool Nominal(CEngine* e, int p) { return IsClassAt(e, p, 'n') || IsClassAt(e, p, 'm'); }
bool IsPrep(CEngine* e, int p) { return IsClassAt(e, p, 'p'); }
bool IsConj(CEngine* e, int p) { return IsClassAt(e, p, 'c'); }
bool SayingVerb(CEngine* e, int p) {
  CWord* w = WordAt(e, p);
  return HasIn(e, w, 'v', 13, "oz") || HasIn(e, w, 'v', 131, "oz");
}
bool Code1IsU(CEngine* e, CWord* w) { return w != nullptr && WordGetCode1(e, w) == 'U'; }
bool PronounCode3(CEngine* e, int p, char c) { return HasAt(e, p, 'm', 3, c); }
char Animacy(CEngine* e, CWord* w) { return static_cast<char>(FirstOf(e, w, 'm', kPosAnimacy)); }
bool AnimacyIn(CEngine* e, CWord* w, const char* set) {
  const char a = Animacy(e, w);
  return a != 0 && std::strchr(set, a) != nullptr;
}
bool NounSemIn(CEngine* e, CWord* w, const char* set) { return HasIn(e, w, 'n', kPosSemanticClass, set); }
bool AgreesAs(CEngine* e, int r, CWord* w, char cls) { return AgreesWithWord(e, I16(r), 'm', w, cls, 0) != 0; }
bool AgreesEither(CEngine* e, int r, CWord* w) { return AgreesAs(e, r, w, 'n') || AgreesAs(e, r, w, 'm'); }

// A pronoun with letter c at position 3 at cs, or at cs + 1 after a preposition.
int PronounAtStart(CEngine* e, int cs, char c) {
  if (PronounCode3(e, cs, c)) return cs;
  if (IsPrep(e, cs) && PronounCode3(e, cs + 1, c)) return cs + 1;
  return -1;
}

// From the slot's current alternative upward while below the third index and
// the next alternative opens no clause.
int WalkLimit(CEngine* e, int h) {
  CWordSlot* s = Slot(e, h);
  if (s == nullptr) return -1;
  // With current 0, third 3 and a clause opener at 2 the walk ends at 1; without the opener it
  // ends at 2.
  int i = s->current;
  while (i + 1 < s->third && i + 1 < s->Count() && IsClauseOpener(e, s->GetAt(i + 1)) == 0) ++i;
  return i;
}

// One search over a head slot. H is the head position, A the alternative found (-1 while none
// fits), L the highest alternative tried and R the position of the relative word; cg and pred are
// the level's subject candidate and predicate. While trial is set, the clause frame still has to
// be reset before the search is given up.
struct Search {
  CEngine* e;
  int k, cs, cg, pred;
  char mode;
  int H, A, L, R;
  bool trial = false;

  bool Valid_(int p) const { return Valid(e, p); }
  CWord* PredicateVerb() const { return Alt(e, pred, 0); }
  // Without a predicate verb the answer is false, so a caller that accepts a missing predicate
  // must test Valid_(pred) first, as CandidateAny does.
  bool Subject(CWord* w) const {
    CWord* v = PredicateVerb();
    return v != nullptr && CanBeSubjectOfVerb(e, w, v) != 0;
  }
  // The alternative at L itself is exempt, so the limit word can still be chosen with these codes.
  bool WideSkip(CWord* w, int i) const { return i < L && (Has(e, w, 'n', kPosSecondSemantic, 'i') || Has(e, w, 'n', 65, '%')); }

  // The alternative limit stops before the first embedded clause opener of a subject slot.
  void Limit() {
    CWordSlot* s = Slot(e, H);
    if (s == nullptr) return;
    if (L < 0 || L >= s->Count()) L = s->Count() - 1;
    int i = 0;
    for (; i < L; ++i) {
      CWord* w = s->GetAt(i);
      if (s->role == 'S' && IsClauseOpener(e, w) != 0 && WordGetCode(e, w, 20) != 'Q' &&
          !HasIn(e, w, 'X', 19, "TL"))
        break;
      // In a subject slot the scan ends no later than one past the current alternative: with
      // current 1, L 4 and no opener on the way, L becomes 2.
      if (s->role == 'S' && i > s->current) break;
    }
    L = i;
  }

  // For a relative word that is itself the subject candidate. The first alternative from L
  // downward that passes the skips and can be the verb's subject settles the matter: the method
  // returns there even when the animacy tests left A at -1, and CandidateAny gets the next try.
  // Without a valid predicate nothing passes.
  void CandidateFirst() {
    CWordSlot* s = Slot(e, H);
    for (int i = L; i >= 0; --i) {
      CWord* w = s->GetAt(i);
      if (WideSkip(w, i) || Has(e, w, 'n', kPosSecondSemantic, 'H') || FirstOf(e, w, 'n', 14) == 'S') continue;
      if (Code1IsU(e, w) && !(i == s->second && HasPredicateFeatureSet(e, I16(k)) != 0)) continue;
      if (!Valid_(pred) || !Subject(w)) continue;
      if (NounSemIn(e, w, kAnimateClasses) && AgreesAs(e, R, w, 'n'))
        A = i;
      else if ((Animacy(e, w) == 'a' || (AnimacyIn(e, w, "ax") && s->Count() == 1)) && AgreesAs(e, R, w, 'm'))
        A = i;
      return;
    }
  }

  // Wider than CandidateFirst: no animacy letter is tested and a missing predicate is accepted,
  // but where there is a predicate the word must still be able to be its subject.
  void CandidateAny() {
    CWordSlot* s = Slot(e, H);
    for (int j = L; j >= 0; --j) {
      CWord* w = s->GetAt(j);
      if (WideSkip(w, j) || (Code1IsU(e, w) && j > s->current)) continue;
      if (!AgreesEither(e, R, w)) continue;
      if (Valid_(pred) && !Subject(w)) continue;
      A = j;
      return;
    }
  }

  // The participle predicate agrees with the antecedent noun (or with the noun
  // before a preposition in front of it).
  bool ParticipleFit(int h) const {
    CWord* n = Alt(e, h, Current(e, h));
    CWord* p = Alt(e, pred, Current(e, pred));
    return n != nullptr && p != nullptr && AgreesAs(e, R, n, 'n') && WordsAgree(e, n, 'n', p, 'e', 0) != 0;
  }

  // For a relative word that is not the subject candidate, or one marked 409 'O'. A participle
  // predicate decides alone, and when it fits neither noun the method returns with A still -1.
  // Otherwise the alternative must match the relative word in animacy, where an 'x' fits both the
  // animate and the inanimate side.
  void NotCandidate() {
    CWordSlot* s = Slot(e, H);
    CWord* pw = Alt(e, pred, Current(e, pred));
    if (Valid_(pred) && Has(e, pw, 'v', 16, 'P') && WordIsParticiple(e, pw) != 0) {
      if (ParticipleFit(H)) {
        A = s->current;
      } else if (Valid_(H - 2) && IsPrep(e, H - 1) && IsClassAt(e, H - 2, 'n') && ParticipleFit(H - 2)) {
        H -= 2;
        A = Current(e, H);
      }
      return;
    }
    CWord* r = WordAt(e, R);
    for (int j = L; j >= 0; --j) {
      CWord* w = s->GetAt(j);
      if ((j < L && Has(e, w, 'n', kPosSecondSemantic, 'i')) || (Code1IsU(e, w) && j > s->current)) continue;
      if (!AgreesEither(e, R, w)) continue;
      const bool noun = IsClass(e, w, 'n'), pron = IsClass(e, w, 'm');
      if ((noun && NounSemIn(e, w, kAnimateClasses) && AnimacyIn(e, r, "ax")) ||
          (noun && NounSemIn(e, w, kInanimateClasses) && AnimacyIn(e, r, "ix")) ||
          (pron && AnimacyIn(e, w, "ax") && AnimacyIn(e, r, "ax")) ||
          (pron && AnimacyIn(e, w, "ix") && AnimacyIn(e, r, "ix"))) {
        A = j;
        return;
      }
    }
  }

  // Last resort for a relative word that is not the candidate: agreement alone counts, and the
  // highest agreeing alternative wins.
  void AnyAgreeing() {
    CWordSlot* s = Slot(e, H);
    for (int j = L; j >= 0; --j)
      if (AgreesEither(e, R, s->GetAt(j))) {
        A = j;
        return;
      }
  }

  // Runs the tests from strict to loose on one head, then steps back over a preposition: with head
  // 7, a preposition at 6 and a noun at 5 in clause 0, the next round tries 5. When no step is
  // left H becomes -1, except that a pending trial is first reset and the head reached is tried
  // once more. With an invalid R the loop does not run and H stays as given.
  void Pass() {
    for (int guard = 0; Valid_(H) && Valid_(R) && guard < 64; ++guard) {
      Limit();
      if (L < 0) L = 0;
      if (R == cg) CandidateFirst();
      if (A < 0 && R == cg) CandidateAny();
      if (A < 0 && (R != cg || Has(e, Alt(e, R, Current(e, R)), 'X', 409, 'O'))) NotCandidate();
      if (A < 0 && R != cg) AnyAgreeing();
      if (A >= 0) return;
      if (Valid_(H - 2) && IsWordInClause(e, I16(H - 2), 0) != 0 && IsPrep(e, H - 1) && Nominal(e, H - 2)) {
        H -= 2;
        L = Third(e, H);
      } else if (!trial) {
        H = -1;
        return;
      } else {
        ResetClauseFrame(e, I16(k), e->subClauseCur);
        trial = false;
      }
    }
  }
  // Pass resets the trial frame itself only when it runs out of heads, so a search that ended with
  // a match still has to do it here.
  void CloseTrial() {
    if (trial) ResetClauseFrame(e, I16(k), e->subClauseCur);
    trial = false;
  }
};

// Rule 7: the clause right after the outer predicate, which governs it as its
// predicative, refers to the noun candidate before that predicate.
bool GovernedClauseAfterPredicate(CEngine* e, int k, int cs) {
  // Level 0 is refused because k - 1 indexes the outer level. The positions must be adjacent: noun
  // candidate at 2, outer predicate at 3, clause start at 4.
  if (k < 1 || !Valid(e, cs - 2)) return false;
  const int outer = e->predicate[k - 1];
  const int cg = e->candidateGroup[k - 1].word;
  if (cs != outer + 1 || cs != cg + 2 || !IsClassAt(e, cg, 'n') || IsClauseOpener(e, WordAt(e, cs)) == 0) return false;
  CWord* last = Alt(e, outer, Count(e, outer) - 1);
  const GovernmentEntry g = MatchGovernmentEntry(e, I16(outer), last, -1, I16(cs), -1, -1, I16(k - 1));
  return g.position == cs;
}

// Rules 1 to 7 for the head before the clause start; L is set where they say.
void FindHead(CEngine* e, int k, int cs, int* h, int* l) {
  // The first matching test wins, and when none matches *h and *l keep the caller's values. With
  // the clause start at 5, the first test takes 4, and the comma, dash and parenthesis tests take
  // 3. The two tests on 405 'A' use WalkLimit, so their limit ends before the next alternative
  // that opens a clause.
  const char c1 = ClassAt(e, cs - 1);
  auto thirdNoun = [&](int p) { return IsClass(e, Alt(e, p, Third(e, p)), 'n'); };
  if (Valid(e, cs - 1) && HasSingleClassAt(e, I16(cs - 1)) != 0 && (Nominal(e, cs - 1) || thirdNoun(cs - 1))) {
    *h = cs - 1, *l = Third(e, *h);
  } else if (Valid(e, cs - 2) && (c1 == ',' || c1 == '-') && (Nominal(e, cs - 2) || thirdNoun(cs - 2))) {
    *h = cs - 2, *l = Third(e, *h);
  } else if (Valid(e, cs - 2) && c1 == '(' && Nominal(e, cs - 2)) {
    *h = cs - 2, *l = Third(e, *h);
  } else if (Valid(e, cs - 2) && IsConj(e, cs - 1) && HasAt(e, cs - 2, 'X', 405, 'A') && Nominal(e, cs - 2)) {
    *h = cs - 2, *l = WalkLimit(e, *h);
  } else if (Valid(e, cs - 3) && IsConj(e, cs - 1) && ClassAt(e, cs - 2) == '(' && HasAt(e, cs - 3, 'X', 405, 'A') &&
             Nominal(e, cs - 3)) {
    *h = cs - 3, *l = WalkLimit(e, *h);
  } else if (Valid(e, cs - 2) && HasAt(e, cs - 1, 'c', 3, '2') && Nominal(e, cs - 2) &&
             Has(e, Alt(e, cs - 2, Count(e, cs - 2) - 1), 'a', 31, 'j')) {
    *h = cs - 2, *l = Third(e, *h);
  } else if (GovernedClauseAfterPredicate(e, k, cs)) {
    *h = cs - 2, *l = Third(e, *h);
  }
}

// The head steps over a prepositional group whose noun is a time noun.
void StepOverGroup(CEngine* e, int* h, int* l) {
  const int H = *h;
  // A head at 6 with a preposition at 5 gives way to the noun at 4 or, when 4 is a participle, to
  // the noun at 3. If neither is there, head and limit stay unchanged.
  if (!Valid(e, H) || !HasAt(e, H, 'n', kPosSecondSemantic, 'q') || HasInAt(e, H, 'n', 65, kWideSemClasses) || !IsPrep(e, H - 1))
    return;
  if (Valid(e, H - 2) && IsClassAt(e, H - 2, 'n')) {
    *h = H - 2;
  } else if (Valid(e, H - 3) && WordIsParticiple(e, Alt(e, H - 2, 0)) != 0 && IsClassAt(e, H - 3, 'n')) {
    *h = H - 3;
  } else {
    return;
  }
  *l = Third(e, *h);
}

// Prefixes c to the short codes of the noun readings, within the limit.
void PrefixShortCode(CWord* w, char c) {
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
    CHomonym* r = w->homonyms.GetAt(j);
    if (r == nullptr || r->partOfSpeech != 'n') continue;
    char* sc = r->shortCode;
    const size_t n = std::strlen(sc);
    // At most nine old characters are kept, so the prefixed code has at most ten plus the
    // terminator, and shortCode needs room for eleven. A code of 12 characters loses its last
    // three. The shift by one overlaps itself, hence memmove.
    const size_t keep = n < static_cast<size_t>(kShortCodeLimit - 1) ? n : static_cast<size_t>(kShortCodeLimit - 1);
    std::memmove(sc + 1, sc, keep);
    sc[0] = c;
    sc[keep + 1] = 0;
  }
}

void SetLetterAll(CEngine* e, CWord* w, int k, char c) {
  if (w != nullptr) WordSetCode(e, w, I16(k), c);
}

}  // namespace

int16_t FindRelativeAntecedent(CEngine* e, int16_t k, int16_t* head, int16_t* alt, int16_t* limit, int16_t* qPos,
                               char mode) {
  if (e == nullptr || e->sentence == nullptr || !InLevel(k) || head == nullptr || alt == nullptr ||
      limit == nullptr || qPos == nullptr)
    return 0;
  const int cs = e->clauseStart[k];
  if (!Valid(e, cs) || SayingVerb(e, cs)) return 0;
  int h = *head, l = *limit;
  FindHead(e, k, cs, &h, &l);
  const int q = PronounAtStart(e, cs, 'q');
  // A 'q' pronoun is reported through qPos even when another relative word is used; it becomes the
  // relative word only after the '9' and 'C' letters and the noun pattern have failed.
  if (q >= 0) *qPos = I16(q);
  int r = PronounAtStart(e, cs, '9');
  if (r < 0) r = PronounAtStart(e, cs, 'C');
  if (r < 0 && IsClassAt(e, cs, 'n') && IsWordInClause(e, I16(cs + 2), k) != 0 && PrepClassAt(e, cs + 1) == 'd' &&
      PronounCode3(e, cs + 2, '9'))
    r = cs + 2;
  if (r < 0) r = *qPos;
  StepOverGroup(e, &h, &l);

  Search s{e, k, cs, e->candidateGroup[k].word, e->predicate[k], mode, h, *alt, l, r};
  // Mode 'T' may build a subject for the level just for this search. If that gives no candidate
  // with a subject the frame is reset at once; otherwise trial leaves the reset to Pass or
  // CloseTrial. cg and pred are read again because Search copied them before this block.
  if (mode == 'T' && Valid(e, h)) {
    if (!Valid(e, e->candidateGroup[k].word) && HasSubject(e, k, -1) == 0) {
      FindClauseSubject(e, k);
      RunSynthesizeClause(e, k, 'X');
    }
    if (Valid(e, e->candidateGroup[k].word) && HasSubject(e, k, -1) != 0)
      s.trial = true;
    else
      ResetClauseFrame(e, k, e->subClauseCur);
    s.cg = e->candidateGroup[k].word;
    s.pred = e->predicate[k];
  }
  s.Pass();
  s.CloseTrial();
  // The head position alone decides the result: without a relative word Pass does nothing, and a
  // valid head is reported with alt -1.
  int16_t found = 0;
  if (Valid(e, s.H)) {
    found = 1;
  } else if (Valid(e, cs - 2) && IsConj(e, cs - 1) && HasAt(e, cs - 2, 'X', 405, 'A') && Nominal(e, cs - 2) &&
             s.L < Count(e, cs - 2) - 1) {
    // Second try on the word before the conjunction, now up to its last alternative, because the
    // first try ended with a lower limit.
    s.H = cs - 2;
    s.L = Count(e, cs - 2) - 1;
    s.A = -1;
    s.Pass();
    s.CloseTrial();
    found = Valid(e, s.H) ? 1 : 0;
  }
  *head = I16(s.H);
  *alt = I16(s.A);
  *limit = I16(s.L);
  return found;
}

// Looks at positions and classes only, with no agreement test and no step back over a preposition.
// Unlike FindHead it accepts neither a dash nor a parenthesis, nor a noun that is only the third
// alternative.
int16_t FindNominalBeforeClauseStart(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || !InLevel(k)) return -1;
  const int cs = e->clauseStart[k];
  if (!Valid(e, cs) || SayingVerb(e, cs)) return -1;
  if (Valid(e, cs - 1) && HasSingleClassAt(e, I16(cs - 1)) != 0 && Nominal(e, cs - 1)) return I16(cs - 1);
  if (Valid(e, cs - 2) && ClassAt(e, cs - 1) == ',' && Nominal(e, cs - 2)) return I16(cs - 2);
  if (Valid(e, cs - 2) && IsConj(e, cs - 1) && HasAt(e, cs - 2, 'X', 405, 'A') && Nominal(e, cs - 2))
    return I16(cs - 2);
  return -1;
}

void TranslateClauseRelativePronoun(CEngine* e, int16_t k, int16_t* out) {
  if (e == nullptr || e->sentence == nullptr || !InLevel(k)) return;
  int16_t h = -1, a = -1, l = -1, q = -1;
  FindRelativeAntecedent(e, k, &h, &a, &l, &q, 0);
  // A head can come back without an alternative; it is dropped here so that neither the mark nor
  // the translation relies on it.
  if (a < 0) h = -1;
  if (Valid(e, h)) SetLetterAll(e, Alt(e, h, a), 430, 'X');
  const int cs = e->clauseStart[k];
  int p = PronounAtStart(e, cs, '9');
  if (p < 0) p = q;
  CWord* first = Alt(e, p, 0);
  const int16_t afterPrep =
      (IsPrep(e, p - 1) || (IsClass(e, first, 'p') && FirstOf(e, first, 'p', 20) != 'R')) ? 1 : 0;
  const int16_t afterComma = ((Valid(e, cs - 2) && ClassAt(e, cs - 1) == ',') ||
                              (Valid(e, h) && HasAt(e, h, 'X', 405, 'A') && HasAt(e, h, 'X', 404, ',')))
                                 ? 1
                                 : 0;
  ApplyRelativePronounTranslation(e, k, I16(p), h, afterPrep, afterComma, out);
}

void ApplyRelativePronounTranslation(CEngine* e, int16_t k, int16_t a, int16_t h, int16_t afterPreposition,
                                     int16_t afterComma, int16_t* out) {
  if (e == nullptr || e->sentence == nullptr || !InLevel(k)) return;
  // The 20 'X' mark is set together with the pronoun forms below, so a repeated call stops here
  // and keeps the finished form.
  if (Valid(e, a) && HasAt(e, a, 'm', 20, 'X')) return;
  const int cg = e->candidateGroup[k].word, cs = e->clauseStart[k];
  // The "who" forms share this flex code and differ in the number passed with it: 1 for the
  // subject candidate, 2 after a preposition, 3 for the "whose" fold.
  const int16_t who = I16(g_flexHeader[16] + 88);
  CWord* w = WordAt(e, a);
  if (Valid(e, a) && PronounCode3(e, a, 'q') && WordGetCode(e, w, 19) != 'L' &&
      !(a == cg && FirstOf(e, w, 'm', 19) == 'T')) {
    // An animate pronoun that neither follows a preposition nor is the candidate keeps its
    // translation and gets no mark.
    if (Animacy(e, w) == 'a') {
      if (afterPreposition != 0) {
        SetCodedTranslationAt(e, a, who, 2, "who");
        SetCodeOfClassAt(e, a, 'm', 20, 'X');
      } else if (a == cg) {
        SetCodedTranslationAt(e, a, who, 1, "who");
        SetCodeAt(e, a, 404, '0');
        SetCodeOfClassAt(e, a, 'm', 20, 'X');
      }
    } else {
      CWord* hw = Alt(e, h, Current(e, h));
      if (Valid(e, h) && FirstOf(e, hw, 'n', 14) == 'S' && FirstOf(e, hw, 'n', 16) == 'j' && a != cg &&
          IsSubjectWord(e, k, a, -1) == 0) {
        SetTranslationAt(e, a, "as");
        SetCodeOfClassAt(e, a, 'm', 20, 'X');
        // Called here because the return skips the call at the end. The return also keeps the code
        // below from setting 'i' and replacing "as".
        RunStageHook(g_stageHooks.silenceInfinitiveSubject, e, k, a, h);
        return;
      }
      SetCodeOfClassAt(e, a, 'm', kPosAnimacy, 'i');
      if (afterPreposition != 0 || afterComma != 0) {
        SetTranslationAt(e, a, "which");
        SetCodeOfClassAt(e, a, 'm', 20, 'X');
      } else if (a == cg && Count(e, a) == 1 && !HasIn(e, WordAt(e, a), 'm', 19, "LT")) {
        SetTranslationAt(e, a, "that");
        SetCodeOfClassAt(e, a, 'm', 20, 'X');
      }
    }
  } else if (Valid(e, h) && IsClassAt(e, cs, 'n') && IsWordInClause(e, I16(cs + 2), k) != 0 &&
             PronounCode3(e, cs + 2, '9') && PrepClassAt(e, cs + 1) == 'd') {
    // "cuyo"-like fold: noun de quien -> whose noun.
    SetCodedTranslationAt(e, I16(cs + 2), who, 3, "who");
    SetCodeOfClassAt(e, I16(cs + 2), 'm', 20, 'X');
    if (IsClass(e, Alt(e, cs, 0), 't')) WordSetTranslation(e, Alt(e, cs, 0), "@");
    SetCodeOfClassAt(e, I16(cs), 'n', 34, 't');
    PrefixShortCode(WordAt(e, cs), '2');
    // The pronoun had to be marked while it was still at cs + 2. With cs 4, the preposition at 5
    // is deleted, and the pronoun is then addressed at 5 and moved to the clause start.
    DeleteWordAt(e, I16(cs + 1));
    MovePosition(e, I16(cs + 1), e->clauseStart[k]);
    const int16_t start = e->clauseStart[k];
    if (Valid(e, start + 1)) JoinPositionRange(e, start, I16(start + 1), I16(start + 1));
    if (out != nullptr) *out = start;
    a = I16(cs + 1);
  } else if (Valid(e, a) && Valid(e, h) && PronounCode3(e, a, 'q') && PrepClassAt(e, h + 1) == 'd' &&
             HasIn(e, Alt(e, h, Count(e, h) - 1), 'a', 31, "qj") && Valid(e, a - 1)) {
    // A 'q' pronoun gets here only with code 19 'L', or 'T' on the candidate, since the first
    // branch takes the others. With a at 6, the word at 5 is deleted and the pronoun is then
    // translated at 5.
    DeleteWordAt(e, I16(a - 1));
    a = I16(a - 1);
    if (Valid(e, a)) {
      SetTranslationAt(e, a, "than");
      SetCodeOfClassAt(e, a, 'm', 20, 'X');
    }
  }
  RunStageHook(g_stageHooks.silenceInfinitiveSubject, e, k, a, h);
}

// The clause structure pass asks for the antecedent test and the marking.
int16_t TestRelativeAntecedent(CEngine* e, int16_t k, char mode) { return AgreeRelativeClauseWithAntecedent(e, k, mode); }
void MarkRelativeAntecedent(CEngine* e, int16_t k, int16_t* start) { TranslateClauseRelativePronoun(e, k, start); }

// Entry points of the negation, tail and temporal-phrase rules (see tense_sequence.h).
int16_t IsNegativeWordAt(CEngine* e, int16_t pos) { return clause_rules::IsNegativeWordAt(e, pos); }
// The clause_rules qualifier is needed in these wrappers: an unqualified call would find the
// wrapper itself.
int16_t WordIsNegative(CEngine* e, CWord* word) { return clause_rules::WordIsNegative(e, word); }
int16_t CheckClauseTail(CEngine* e, int16_t k) { return clause_rules::CheckClauseTail(e, k); }
int16_t TranslateTemporalConjunctions(CEngine* e, int16_t k) { return clause_rules::TranslateTemporalConjunctions(e, k); }

}  // namespace es_en
