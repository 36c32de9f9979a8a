// Focus and cleft constructions around a copular predicate ("es aqu\xA1 donde
// ...", "lo que quiero es ..."): which word is the focus, found by the
// gate, the edge rule, the list of patterns and the focus-word tests, and
// two patterns of level 0 when the gate fails. The English itself comes from
// TranslateFocusPhrases.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/clause/relative_start_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

using namespace clause_levels;

// A snapshot of one level's positions. It does not follow later moves or deletions of words, so
// code that edits the sentence must take the new position from the engine.
struct Focus {
  int k, P, C, S, E, A, B;
  int a = -1;  // the alternative handed to the focus call
};

Focus Read(CEngine* e, int k) {
  return Focus{k, e->predicate[k], e->candidateGroup[k].word, e->clauseStart[k], e->clauseEnd[k],
               e->selectedValencyA[k].argumentPos, e->selectedValencyB[k].argumentPos};
}

// As an alternative index, -1 means that none was picked. FocusAlternative reports a refusal as
// one less, -2, and FocusWord tells the two apart with a < kNone.
constexpr int kNone = -1;  // an answer of 0 (the caller's own rendering runs)
// Each successful path ends here, so an answer of 1 means the focus call was made. The callers
// pass -1 for an alternative or a second position they do not have.
int Hand(CEngine* e, const Focus& f, int x, int a, int y) {
  RunTranslateFocusPhrases(e, I16(f.k), I16(x), I16(a), I16(y));
  return 1;
}

bool InLevel(CEngine* e, int p, int k) { return Valid(e, p) && IsWordInClause(e, I16(p), I16(k)) != 0; }
bool Z(CEngine* e, int p) { return HasPronounCode3(e, p, 'Z'); }
char Code19(CEngine* e, int p) { return static_cast<char>(subject_terms::CodeAt(e, p, 19)); }
// Looks at the first reading only; a missing word or reading gives 0, which matches no letter.
char WordCode19(CWord* w) { return w != nullptr && w->homonyms.Count() > 0 ? w->homonyms.GetAt(0)->grammarCode[19] : 0; }
bool PlainRelative(CEngine* e, CWord* w) {  // code 3 'q' with code 19 neither 'L' nor 'T'
  return w != nullptr && WordHasPronounCode3(e, w, 'q') != 0 && WordCode19(w) != 'L' && WordCode19(w) != 'T';
}
bool SubE(CEngine* e, int p) { return Valid(e, p) && GetSubordinatorCode3At(e, I16(p)) == 'e'; }
bool AdverbCode3(CEngine* e, int p, char ch) { return Valid(e, p) && GetAdverbCode3At(e, I16(p)) == ch; }
CWordSlot* Slot(CEngine* e, int p) { return Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr; }
// An index out of range, negative ones included, gives null, so callers may ask for a - 1 or for
// alternative 1 without checking first.
CWord* Alt(CEngine* e, int p, int a) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr && a >= 0 && a < s->Count() ? s->GetAt(a) : nullptr;
}
bool OneHead(CEngine* e, int p) { CWordSlot* s = Slot(e, p); return s != nullptr && s->second == s->third; }
bool NounOrPronoun(CEngine* e, int p) { return IsNoun(e, p) || IsPronoun(e, p); }
char AltCode(CWord* w, int k) { return w != nullptr && w->homonyms.Count() > 0 ? w->homonyms.GetAt(0)->grammarCode[k] : 0; }

// The level must be 0 or span the whole sentence clause, and argument A must be absent. A failure
// here does not end the detection: LevelZeroPatterns is tried instead.
bool Gate(CEngine* e, const Focus& f) {
  const bool whole = f.k == 0 || (f.S == e->sentenceClauseStart && f.E == e->sentenceClauseEnd);
  return whole && Valid(e, f.P) && Valid(e, f.C) && !Valid(e, f.A) && VerbCode130Is2At(e, I16(f.P)) != 0 &&
         OneHead(e, f.P);
}

// Step 2: a subject preposition at the clause edge; kPass when none is there.
int EdgePreposition(CEngine* e, const Focus& f) {
  auto edge = [&](int p) { return Role(e, p) == 'S' && IsPreposition(e, p); };
  if (!edge(f.E) && !edge(f.S)) return kPass;
  // When both edges carry the subject role, the right edge wins.
  const int c = Role(e, f.E) == 'S' ? f.E : f.S;
  e->trackedPosition = -1;
  CWord* second = Alt(e, c, 1);
  // From here on the answer is final: 0 ends the detection and the later steps are not tried.
  if (second == nullptr || WordHasPronounCode3(e, second, 'J') == 0) return 0;
  for (int i = f.S; i <= f.E && Valid(e, i); ++i) {
    if (!IsNoun(e, i)) continue;
    CWordSlot* s = Slot(e, i);
    // All alternatives of a noun are searched for 'E' at 414, and the leftmost noun that has it
    // becomes the focus.
    for (int a = 0; a < s->Count(); ++a)
      if (AltCode(s->GetAt(a), 414) == 'E') {
        e->trackedPosition = I16(i);
        return Hand(e, f, i, -1, c);
      }
  }
  return 0;
}

// Step 3.3: the focus word is B; a clause-opening subject B is joined with C first.
void FocusOnB(CEngine* e, Focus& f) {
  int focus = f.B;
  if (IsOpener(e, f.B) && Role(e, f.B) == 'S') {
    // Both numbers are taken before the move and the join, which change the slots.
    const int count = Slot(e, f.C)->Count(), current = Slot(e, f.B)->current;
    MovePosition(e, I16(f.C), I16(f.B));
    // Taking C out from the left shifts B down by one: with C = 2 and B = 5 the pair stands at 4
    // and 5. With C to the right of B, it is inserted at B's old position.
    const int c = f.C < f.B ? f.B - 1 : f.B;  // C stands right before B now
    JoinPositionRange(e, I16(c), I16(c + 1), I16(c));
    focus = c;
    // C's alternatives come first in the joined slot, so B's current one is offset by their
    // number: 2 alternatives in C and current 1 give 3.
    f.a = count + current;
  }
  e->trackedPosition = I16(focus);
}

// Step 3: kPass to go on to the focus-word tests, else the answer.
int Patterns(CEngine* e, Focus& f) {
  // The order of the tests matters: the first match decides, and the test for B before the
  // predicate further down sees only what the earlier patterns let through.
  const int P = f.P, k = f.k;
  if (InLevel(e, P + 2, k) && IsAdverb(e, P + 1) && HasAdverbCode2At(e, I16(P + 1), 'a') != 0 && Z(e, f.C) &&
      Role(e, P + 2) == 'S' && HasPronounCode3(e, P + 2, 'J'))
    return Hand(e, f, P + 1, -1, P + 2);
  if (InLevel(e, P + 1, k) && Z(e, f.C) && Role(e, P + 1) == 'S' && SubE(e, P + 1) &&
      WordHasVerbFeatureRow(e, FirstAlt(e, P), 1, 1, -1, 0, -1, 0) != 0 && Code19(e, P + 1) != 'L')
    return Hand(e, f, P + 1, -1, -1);
  if (f.C < P && Valid(e, f.B) && Z(e, f.C) &&
      (HasPronounCode3(e, f.B, '9') || !IsOpener(e, f.B) || PlainRelative(e, GetWordAt(e, I16(f.B))))) {
    // This and the preposition pattern below only choose the focus word, through trackedPosition;
    // FocusWord still has to accept it.
    FocusOnB(e, f);
    return kPass;
  }
  if (InLevel(e, P + 2, k) && Z(e, f.C) && IsPreposition(e, P + 1) && NounOrPronoun(e, P + 2)) {
    e->trackedPosition = I16(P + 2);
    return kPass;
  }
  // B before the predicate that was not taken above ends the detection.
  if (Valid(e, f.B) && f.B < P) return 0;
  if (InLevel(e, P + 2, k) && IsAdverb(e, P + 1) && Z(e, f.C) && Role(e, P + 2) == 'S' && SubE(e, P + 2))
    return Hand(e, f, P + 1, -1, P + 2);
  if (f.C < P && Valid(e, f.B) && Z(e, f.C) && Code19(e, f.B) == 'L') return Hand(e, f, f.C, -1, f.B);
  // Holds only for a clause of exactly three positions, for example S = 4 and E = 6.
  if (Valid(e, f.B) && f.S + 2 == f.E && P < f.B && Code19(e, f.C) == 'L' && Role(e, f.C) == 'S')
    return Hand(e, f, f.C, -1, f.B);
  // No pattern matched, so trackedPosition is still C, as DetectFocusConstruction set it.
  return kPass;
}

// Step 4.1 to 4.3: the alternative of the focus word; kNone when refused.
int FocusAlternative(CEngine* e, const Focus& f, int t) {
  CWordSlot* s = Slot(e, t);
  // An alternative worked out by FocusOnB is used as it is; otherwise the first one with a digit
  // '1' to '9' at 407 is taken, '0' not counting.
  int a = f.a;
  if (a == -1)
    for (int i = 0; i <= s->third && i < s->Count() && a == -1; ++i)
      if (AltCode(s->GetAt(i), 407) > '0' && AltCode(s->GetAt(i), 407) <= '9') a = i;
  // A preposition is not itself the focus, so the choice moves on to the alternative after it, if
  // there is one.
  if (a >= 0 && WordIsPreposition(e, Alt(e, t, a)) != 0 && a != s->Count() - 1) ++a;
  CWord* before = Alt(e, t, a - 1);
  // A preposition folded in before the alternative, unless marked 'R' at 20, must be repeated by a
  // separate preposition with the same code right before the position; otherwise the focus word is
  // refused.
  if (a > 0 && before != nullptr && WordIsPreposition(e, before) != 0 && WordGetCodeOfClass(e, before, 'p', 20) != 'R') {
    if (!InLevel(e, t - 1, f.k) || !IsPreposition(e, t - 1) ||
        GetPrepositionCode3At(e, I16(t - 1)) != WordGetPrepositionCode3(e, before))
      return kNone - 1;
  }
  // May still be -1; FocusWord then skips the relative test and goes on to its last one.
  return a;
}

// Step 4.4: a relative focus word; kPass when w is no relative of the kind.
int RelativeFocus(CEngine* e, const Focus& f, int t, int a, CWord* w) {
  const bool q = WordHasPronounCode3(e, w, 'q') != 0;
  if (WordHasPronounCode3(e, w, '9') == 0 && !PlainRelative(e, w)) return kPass;
  // Finds the leftmost modifier and steps over a preposition there, so that the determiner test
  // looks at the word behind it.
  int m = ScanModifiersLeft(e, I16(t), Slot(e, t)->second);
  if (WordIsPreposition(e, Alt(e, t, m)) != 0) ++m;
  CWord* mod = Alt(e, t, m);
  const bool prepBefore = InLevel(e, t - 1, f.k) && IsPreposition(e, t - 1);
  const bool determiner = mod != nullptr && (WordHasPronAdjectiveCode5(e, mod, 'c') != 0 || WordHasPronAdjectiveCode5(e, mod, 'e') != 0);
  // This 0 is a refusal, not kPass, so the last test of FocusWord is not reached either.
  if (q && !prepBefore && NounOrPronoun(e, t) && !determiner && HasNounSemClassInAt(e, I16(t), "ngby") == 0) return 0;
  if (f.C != t) {
    // The deletion can shift the focus word, so its position is kept in trackedPosition and read
    // back afterwards.
    e->trackedPosition = I16(t);
    DeleteWordAt(e, I16(f.C));
    t = e->trackedPosition;
  }
  if (Z(e, t)) {
    DropByShortCodeAt(e, I16(t), "\xF0", 0);
    SetCodeOfClassAt(e, I16(t), 'm', kPosAnimacy, 'a');
  }
  return Hand(e, f, t, a, -1);
}

// Step 4: the focus word found so far decides.
int FocusWord(CEngine* e, const Focus& f) {
  const int t = e->trackedPosition;
  // A focus word before the predicate is refused.
  if (!Valid(e, t) || t < f.P) return 0;
  const int a = FocusAlternative(e, f, t);
  if (a < kNone) return 0;
  if (a >= 0 && a < Slot(e, t)->Count()) {
    const int answer = RelativeFocus(e, f, t, a, Alt(e, t, a));
    if (answer != kPass) return answer;
  }
  // Last chance, for B itself: the subject "que" right after it is handed over as the second
  // position.
  if (t == f.B && GetNounCodeAt(e, I16(t), 9) == 'D' && Valid(e, f.C) && Z(e, f.C) && InLevel(e, t + 1, f.k) &&
      Role(e, t + 1) == 'S' && WordGetSubordinatorCode3(e, FirstAlt(e, t + 1)) == 'e')
    return Hand(e, f, t, a, t + 1);
  return 0;
}

bool EndsInOpener(CEngine* e, int E) { return SubE(e, E) || HasPronounCode3(e, E, 'q') || HasPronounCode3(e, E, '9'); }

// Step 6: two patterns of level 0 reached when the gate fails.
int LevelZeroPatterns(CEngine* e, const Focus& f) {
  if (f.k != 0) return 0;
  const int s0 = e->sentenceClauseStart, P = f.P, C = f.C;
  // An opening 'y' with the predicate two positions on, such as s0 = 0 and P = 2, is left alone.
  if ((f.S == s0 || f.S == s0 + 1) && f.E == e->sentenceClauseEnd && IsConjunction(e, s0) &&
      GetConjunctionCode3At(e, I16(s0)) == 'y' && Valid(e, P) && Valid(e, C) && Z(e, C) && P == s0 + 2)
    return 0;
  // This path asks for code 1 at 130, where the gate asks for 2.
  const bool verb = Valid(e, P) && VerbCode130Is1At(e, I16(P)) != 0 && OneHead(e, P);
  if (!verb || !Valid(e, C) || !AdverbCode3(e, P + 1, 'q')) return 0;
  // Three positions: with S = 4 the predicate is 4, the adverb 5, and C is both 6 and the clause
  // end.
  if (Role(e, C) == 'S' && C == f.E && P == f.S && P + 2 == C && EndsInOpener(e, f.E)) return Hand(e, f, P + 1, -1, P + 2);
  // Four positions: with S = 0 the predicate is 1, the adverb 2 and the closing word 3.
  if (Z(e, C) && P + 2 == f.E && f.S + 3 == f.E && Role(e, f.E) == 'S' && EndsInOpener(e, f.E)) {
    DeleteWordAt(e, I16(C));
    // The predicate is read again from the engine because f.P dates from before the deletion.
    const int p = e->predicate[f.k];
    return Hand(e, f, p + 1, -1, p + 2);
  }
  return 0;
}

}  // namespace

// Returns 1 when the focus call was made and 0 otherwise. Each step answers 0 or 1 to finish, or
// kPass to hand on to the next. The steps share trackedPosition, which starts at C and holds the
// focus word when FocusWord reads it, so their order must be kept.
int16_t DetectFocusConstruction(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return 0;
  Focus f = Read(e, k);
  if (!Gate(e, f)) return I16(LevelZeroPatterns(e, f));
  e->trackedPosition = I16(f.C);
  const int edge = EdgePreposition(e, f);
  if (edge != kPass) return I16(edge);
  const int pattern = Patterns(e, f);
  if (pattern != kPass) return I16(pattern);
  return I16(FocusWord(e, f));
}

}  // namespace es_en
