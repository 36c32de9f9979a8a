// The relative pronoun takes gender, number and animacy from its antecedent.
#include "engine/spanish_english/valency/relative_agreement.h"

#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/relative_clauses.h"

namespace es_en {

using namespace valency_positions;
using namespace slot_positions;

namespace {

// Short-code characters of the inanimate ("which") readings and of the
// readings a pronoun antecedent keeps.
constexpr char kInanimateMark[] = "\xF0";
constexpr char kAntecedentMark[] = "\x06";

CWord* LastAlt(CEngine* e, int p) { return Alt(e, p, Count(e, p) - 1); }
bool PronounCode3(CEngine* e, int p, char c) { return HasAt(e, p, 'm', 3, c); }
bool IsPrep(CEngine* e, int p) { return IsClassAt(e, p, 'p'); }
bool Code1IsU(CEngine* e, CWord* w) { return w != nullptr && WordGetCode1(e, w) == 'U'; }
char Animacy(CEngine* e, CWord* w) { return static_cast<char>(FirstOf(e, w, 'm', kPosAnimacy)); }
// strchr also finds the terminating zero, so a missing letter must be ruled out first.
bool AnimacyIn(CEngine* e, CWord* w, const char* set) {
  const char a = Animacy(e, w);
  return a != 0 && std::strchr(set, a) != nullptr;
}
bool AnimateClass(CEngine* e, CWord* w) { return HasIn(e, w, 'n', kPosSemanticClass, kAnimateClasses); }
bool InanimateClass(CEngine* e, CWord* w) { return HasIn(e, w, 'n', kPosSemanticClass, kInanimateClasses); }
bool Blank(int16_t c) { return c == ' ' || c == 0; }
void SetAnimacy(CEngine* e, CWord* w, char c) {
  if (w != nullptr) WordSetCodeOfClass(e, w, 'm', kPosAnimacy, c);
}
// Callers pass positions such as cs - 1, which can fall before the sentence.
bool Separator(CEngine* e, int p) { return Valid(e, p) && IsSeparatorAt(e, I16(p)) != 0; }

// The state of one call. Run finds the antecedent and the pronoun, CandidateFeatures or
// AlternativeFeatures collects the antecedent's masks, and Narrow writes them to the pronoun.
// Later steps read what earlier ones left here, so their order matters.
struct Agreement {
  CEngine* e;
  int k, cs;
  char mode;
  // Antecedent position, its alternative, and the pronoun position reported by the search; -1
  // means none.
  int H = -1, A = -1, Q = -1;
  int rel9 = -1, relC = -1;  // the relative words e and d
  int b = -1;
  bool coordinated = false;
  // Capitals hold the masks for columns 9, 7 and 6 (animacy, gender, number), small letters those
  // for columns 2, 1 and 4 (gender, number, animacy). In F, bit 2 is animate and bit 1 inanimate,
  // so 3 means undecided.
  int16_t F = 0, G = 0, N = 0, g = 0, n = 0, a = 0;

  CWord* B() const { return WordAt(e, b); }

  // '9' at cs, preposition + '9', 'C' at cs, preposition + 'C', noun + "de" + '9'.
  void RelativeWord() {
    // The order is a priority, and at most one of rel9 and relC gets set.
    if (PronounCode3(e, cs, '9')) {
      rel9 = cs;
    } else if (IsPrep(e, cs) && PronounCode3(e, cs + 1, '9')) {
      rel9 = cs + 1;
    } else if (PronounCode3(e, cs, 'C')) {
      relC = cs;
    } else if (IsPrep(e, cs) && PronounCode3(e, cs + 1, 'C')) {
      relC = cs + 1;
    } else if (IsClassAt(e, cs, 'n') && PrepClassAt(e, cs + 1) == 'd' && PronounCode3(e, cs + 2, '9')) {
      rel9 = cs + 2;
    }
  }

  // When the antecedent is the enclosing level's selectedValencyB word with 'S' at 14, it takes
  // its features from that level's noun subject, or from the candidate group if there is none.
  // This reads level k - 1, so k must be at least 1.
  void PredicativeAntecedent() {
    const int prev = k - 1;
    if (e->selectedValencyB[prev].argumentPos != H || FirstOf(e, Alt(e, H, Current(e, H)), 'n', 14) != 'S') return;
    int r = -1;
    if (HasSubject(e, I16(prev), -1) != 0 && IsClassAt(e, GetSubjectWord(e, I16(prev), -1), 'n'))
      r = GetSubjectWord(e, I16(prev), -1);
    else if (Valid(e, e->candidateGroup[prev].word))
      r = e->candidateGroup[prev].word;
    // A stays filled in even if the agreement test below fails, which spares Run its exit for a
    // missing alternative.
    if (A < 0) A = Current(e, H);
    CWord* rw = WordAt(e, r);
    CWord* hw = Alt(e, H, A);
    if (rw == nullptr || hw == nullptr || WordsAgreeAnyClass(e, rw, hw, 0) == 0 || Code1IsU(e, rw)) return;
    int16_t rg = 7, rn = 3, ra = 0;
    GetGenderNumberMasks(e, rw, &rg, &rn, &ra);
    ApplyFeatureOp(e, hw, 'n', 'x', 7, rg, 6, rn, 9, ra, -1, 0);
    // These masks outlive the method: AlternativeFeatures adds to them, and WithoutPronoun reads
    // a, which is otherwise still 0 there.
    GetNominalFeatureMasks(e, rw, &g, &n, &a);
    ApplyFeatureOp(e, hw, 'n', 'x', 2, g, 1, n, 4, a, -1, 0);
  }

  // The antecedent's features when the pronoun is the level's candidate group.
  void CandidateFeatures() {
    CWord* w = Alt(e, H, A);
    if (AnimateClass(e, w) || AnimacyIn(e, w, "ax") || IsClassedNominal(e, w) != 0) F |= 2;
    if (InanimateClass(e, w) || AnimacyIn(e, w, "ix")) F |= 1;
    CWord* pv = WordAt(e, e->predicate[k]);
    const bool subject = HasSubject(e, I16(k), -1) != 0;
    // Which letters count at position 30 depends on whether the level has a subject besides the
    // pronoun. Only an undecided F of 3 is settled here, to animate: for a capitalised word with
    // code 'U', or for a verb without 'P' at 16 and without a direct object clitic.
    const bool frame = subject ? HasIn(e, pv, 'v', 30, "137") : HasIn(e, pv, 'v', 30, "18");
    if (frame && F == 3) {
      CWord* hw = WordAt(e, H);
      if (Code1IsU(e, w) && hw != nullptr && IsUpperLetter(hw->text[0], CASE_MODE_CP850))
        F = 2;
      else if (!Has(e, pv, 'v', 16, 'P') && HasDirectObjectClitic(e, I16(k), -1) == 0)
        F = 2;
    }
    int16_t hg = 7, hn = 3, ha = 0;
    GetGenderNumberMasksAlt(e, I16(H), I16(A), &hg, &hn, &ha);
    // The word's own mask overrides the guess, except that an undecided 3 may not undo a settled
    // 2. With F = 2, a mask of 1 gives 1 and a mask of 3 leaves 2.
    if (ha != 0 && !(F == 2 && ha == 3)) F = ha;
    G = hg, N = hn;
    GetNominalFeatureMasks(e, w, &g, &n, &a);
  }

  // The features of every agreeing alternative from A down.
  void AlternativeFeatures() {
    // Joins the masks of all alternatives that pass the tests: genders 1 and 2 give G = 3. A lower
    // alternative with 'i' as its second semantic code is passed over, and so is a 'U' word above
    // the current one. If none passes, F, G and N stay 0.
    for (int i = A; i >= 0; --i) {
      CWord* w = Alt(e, H, i);
      if (w == nullptr) continue;
      if (i < A && Has(e, w, 'n', kPosSecondSemantic, 'i')) continue;
      if (Code1IsU(e, w) && i > Current(e, H)) continue;
      if (AgreesWithWord(e, I16(b), 'm', w, 'n', 0) == 0 && AgreesWithWord(e, I16(b), 'm', w, 'm', 0) == 0) continue;
      if (AnimateClass(e, w) || IsAnimateNominal(e, w) != 0 || Animacy(e, w) == 'a') F |= 2;
      if (InanimateClass(e, w) || Animacy(e, w) == 'i') F |= 1;
      int16_t hg = 0, hn = 0, ha = 0, ng = 0, nn = 0, na = 0;
      GetGenderNumberMasksAlt(e, I16(H), I16(i), &hg, &hn, &ha);
      GetNominalFeatureMasks(e, w, &ng, &nn, &na);
      G |= hg, N |= hn, g |= ng, n |= nn, a |= na;
    }
  }

  // Settles an open gender on masculine for a pronoun antecedent with one reading, provided both
  // gender masks allow bit 1.
  void Masculine() {
    CWord* w = Alt(e, H, A);
    if (w == nullptr || !IsClass(e, w, 'm') || w->homonyms.Count() != 1) return;
    if ((g & 1) != 0 && (G & 1) != 0 && AgreesAt(e, 1, 3, b, 'm', 0) != 0) g = G = 1;
  }

  // Unifies alternative x of H with the pronoun and writes the gender and
  // animacy; a pronoun antecedent (alternative A only) loses its inanimate
  // readings before a '9' pronoun.
  void UnifyWith(CWord* x, bool antecedent) {
    CWord* bw = B();
    // Unification comes first, because the gender below is read from the unified antecedent.
    UnifyWordFeatures(e, x, bw);
    if (antecedent && PronounCode3(e, b, '9') && IsClass(e, x, 'm')) {
      WordDropByShortCode(e, x, kInanimateMark, 0);
      SetAnimacy(e, x, 'a');
    }
    // Replaces the collected gender, so Masculine has to be applied again before the write.
    G = GetWordSingularGenderMask(e, x);
    Masculine();
    ApplyFeatureOp(e, bw, 'm', 'x', 7, G, 9, F, -1, 0, -1, 0);
    // Coordinated antecedents stand for a plural, also after the pronoun took
    // the features of the last one ("Juan y Ana, que vinieron").
    if (coordinated) ApplyFeatureOp(e, bw, 'm', 'x', 1, 2, 6, 2, -1, 0, -1, 0);
  }

  // The candidate group of the enclosing level settles a noun of both kinds.
  void SettleByCandidate(CWord* x) {
    // Acts on a noun that is both animate and inanimate, and only if the candidate word is clearly
    // one of them. Noun and pronoun are set together so that they cannot disagree. It runs before
    // UnifyWith, which then works with the settled class.
    const int prev = k - 1;
    const int c = e->candidateGroup[prev].word;
    if (H != e->selectedValencyB[prev].argumentPos || !Valid(e, c) || !AnimateClass(e, x) || !InanimateClass(e, x))
      return;
    CWord* cw = WordAt(e, c);
    const bool animate = AnimateClass(e, cw) || Animacy(e, cw) == 'a';
    const bool inanimate = InanimateClass(e, cw) || Animacy(e, cw) == 'i';
    if (animate && !inanimate) {
      WordSetCodeOfClass(e, x, 'n', kPosSemanticClass, 'a');
      SetAnimacy(e, B(), 'a');
    } else if (inanimate && !animate) {
      WordSetCodeOfClass(e, x, 'n', kPosSemanticClass, 'l');
      SetAnimacy(e, B(), 'i');
    }
  }

  // After a separator, an antecedent marked as a group (405 'A') gives the
  // features of the first clause opener among its later alternatives that
  // overlaps with the pronoun; true when the marks hold, opener or not.
  bool OpenerInGroup() {
    if (mode != 'A' || !Separator(e, cs - 1) || !HasAt(e, H, 'X', 405, 'A')) return false;
    CWord* bw = B();
    // Starts after the current alternative, so the antecedent's own word is not considered.
    for (int j = Current(e, H) + 1; j < Count(e, H); ++j) {
      CWord* x = Alt(e, H, j);
      if (IsClauseOpener(e, x) == 0 || UnifyFeatures(e, x, -1, bw, 'm', '?', 1, 2, -1, -1) == 0) continue;
      UnifyWordFeatures(e, x, bw);
      GetGenderNumberMasksAlt(e, I16(H), I16(j), &G, &N, &F);
      ApplyFeatureOp(e, bw, 'm', 'x', 7, G, 6, N, 9, F, -1, 0);
      break;
    }
    return true;
  }

  void Narrow() {
    CWord* bw = B();
    if (bw == nullptr) return;
    // The animate test goes first, so a 'C' pronoun turns inanimate only when that test fails.
    // With F = 3 a '9' pronoun keeps both kinds unless the antecedent's last alternative has 't'
    // at 3. The pronoun must itself admit the value before it is written.
    if ((F == 2 || Has(e, LastAlt(e, H), 'm', 3, 't')) && AnimacyIn(e, bw, "ax")) {
      SetAnimacy(e, bw, 'a');
      WordDropByShortCode(e, bw, kInanimateMark, 0);
    } else if ((F == 1 || b == relC) && AnimacyIn(e, bw, "ix")) {
      SetAnimacy(e, bw, 'i');
      KeepByShortCodeAt(e, I16(b), kInanimateMark);
    }
    // Coordinated antecedents stand for a plural.
    if (coordinated) n = 2, N = 2;
    Masculine();
    // The animacy written above stays even when no opener matched.
    if (OpenerInGroup()) return;
    CWordSlot* hs = Slot(e, H);
    // In mode 'T' an antecedent slot whose second or third variant differs from the current one is
    // not unified; the pronoun is then narrowed by the masks alone.
    if ((hs->second == hs->current && hs->third == hs->current) || mode != 'T') {
      CWord* x = Alt(e, H, A);
      if (x != nullptr && WordsAgreeAnyClass(e, x, bw, 0) != 0) {
        SettleByCandidate(x);
        UnifyWith(x, true);
        return;
      }
      // Second try, with the slot's second variant, when alternative A does not agree with the
      // pronoun.
      CWord* y = Alt(e, H, hs->second);
      if (mode != 'T' && y != nullptr && WordsAgreeAnyClass(e, y, bw, 0) != 0) {
        UnifyWith(y, false);
        return;
      }
    }
    // Reached when nothing was unified. An empty gender or number mask means nothing was collected
    // for it, so the pronoun is left as it is.
    if (G != 0 && N != 0 && g != 0 && n != 0) ApplyFeatureOp(e, bw, 'm', '&', 2, g, 1, n, 4, a, -1, 0);
  }

  // No relative pronoun or no antecedent.
  int16_t WithoutPronoun() {
    // Chooses "which" or "who" for an opener of class 's' with '4' at 8. The inanimate readings
    // are kept if neither the antecedent's third variant nor its last alternative points to a
    // person; otherwise they are dropped.
    CWord* first = Alt(e, cs, 0);
    if (Valid(e, H) && FirstOf(e, first, 's', 8) == '4') {
      CWordSlot* hs = Slot(e, H);
      CWord* t = Alt(e, H, hs->third);
      if (((a & 2) == 0 || !AnimateClass(e, WordAt(e, cs))) && !AnimateClass(e, t) && Animacy(e, t) != 'a' &&
          !Has(e, LastAlt(e, H), 'm', 3, 't'))
        WordKeepByShortCode(e, first, kInanimateMark);
      else
        WordDropByShortCode(e, first, kInanimateMark, 0);
      // The number is left open: 3 covers singular and plural.
      ApplyFeatureOp(e, first, 's', 'x', 7, GetWordSingularGenderMask(e, t), 6, 3, 9, GetAnimacy(e, t), -1, 0);
      return 1;
    }
    return Valid(e, H) && WordGetCode(e, WordAt(e, cs), 1) == '(' ? 1 : 0;
  }

  int16_t Run() {
    // Leaves before anything is written: a 'q' pronoun after a comma, with a further subclause to
    // come and no separator behind this level.
    if (PronounCode3(e, cs, 'q') && !Blank(WordGetCode(e, WordAt(e, cs), 19)) && ClassAt(e, cs - 1) == ',' &&
        e->subClauseCur != e->subClauseLast && Valid(e, e->clauseEnd[k] + 1) && !Separator(e, e->clauseEnd[k] + 1))
      return 0;
    int16_t h = -1, alt = -1, lim = -1, q = -1;
    FindRelativeAntecedent(e, I16(k), &h, &alt, &lim, &q, mode);
    H = h, A = alt, Q = q;
    RelativeWord();
    if (rel9 < 0 && relC < 0 && WordIsGerund(e, Alt(e, cs, 0)) != 0) return 0;
    CWord* start = WordAt(e, cs);
    if (ClassAt(e, cs) == '-' && WordGetCode(e, start, 2) == '(' && IsClassAt(e, cs - 1, 'n')) return 1;
    // Looks two words back: in "Juan y Ana, que" the antecedent Ana is at 2, the separator at 1
    // and Juan at 0. Both nouns must belong to level 0.
    coordinated = Valid(e, H) && Valid(e, H - 2) && IsWordInClause(e, I16(H), 0) != 0 &&
                  IsWordInClause(e, I16(H - 2), 0) != 0 && Separator(e, H - 1) &&
                  (IsClassAt(e, H - 2, 'n') || IsClassAt(e, H - 2, 'm'));
    // Must precede the two exits below, since it can supply both A and the mask a.
    if (Valid(e, H)) PredicativeAntecedent();
    if (!(Valid(e, Q) || Valid(e, rel9) || Valid(e, relC)) || !Valid(e, H)) return WithoutPronoun();
    if (A < 0) return 0;
    CWord* w = Alt(e, H, A);
    // Filters the antecedent before its features are read, and does so in mode 'X' too.
    if (IsClass(e, w, 'm')) WordKeepByShortCode(e, w, kAntecedentMark);
    // The search result takes priority over the words found at the clause start.
    b = Valid(e, Q) ? Q : Valid(e, rel9) ? rel9 : relC;
    if (b == e->candidateGroup[k].word)
      CandidateFeatures();
    else
      AlternativeFeatures();
    if (mode != 'X') Narrow();
    const int p0 = e->predicate[k - 1];
    // The agreement has been written by now; 0 just reports that the enclosing predicate stands
    // between the two, as with H = 1, predicate 2 and pronoun 4.
    if (mode != 'X' && Valid(e, p0) && H < p0 && p0 < b) return 0;
    return 1;
  }
};

}  // namespace

// Level 0 is refused because it has no enclosing level, and the steps index level k - 1. A new
// Agreement is built per call, so no masks carry over from one level to the next.
int16_t AgreeRelativeClauseWithAntecedent(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || e->sentence == nullptr || k < 1 || k >= CLAUSE_LEVELS) return 0;
  const int cs = e->clauseStart[k];
  if (!Valid(e, cs)) return 0;
  Agreement r{e, k, cs, mode};
  return r.Run();
}

}  // namespace es_en
