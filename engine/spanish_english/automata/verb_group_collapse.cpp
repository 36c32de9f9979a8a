// Joining a verb group into one word, and the aspect periphrases: could have,
// stop doing, have just done, the progressive and the stative participle.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/automata/verb_group_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

namespace {

// Rewrites a recognised Spanish verb group in the word list so that it ends as an English
// auxiliary followed by its main verb. The automaton's actions first record auxiliary positions in
// the engine's marks A, B and C, then call in here with the position of the main verb. Routines
// that take a position pointer step it back whenever they remove a word in front of that verb, so
// it keeps naming the same word. The progressive and stative routines take the auxiliary's
// position instead, choose its translation and share one finishing step. That step sets mark B and
// collapses the group, so a usable mark decides where the joined span begins.
int16_t I16(int v) { return static_cast<int16_t>(v); }

// Deletes the word at x and keeps the marks on their words.
void DeleteShifting(CEngine* e, int16_t x) {
  DeleteGroupWord(e, x);
  int16_t copy = x;
  ShiftVerbGramMarks(e, &copy, '-');
}

// Turns a mark that names no word into 0, which callers read as "not set"; word positions start at
// 1.
int16_t MarkOrZero(CEngine* e, int16_t mark) { return IsWordPosition(e, mark) ? mark : 0; }

// "estaba probablemente comiendo": the future of probability.
bool CollapseProbability(CEngine* e, int16_t& p) {
  const int16_t a = MarkOrZero(e, e->verbMarkA), b = MarkOrZero(e, e->verbMarkB);
  if (a == 0 || b == 0 || a >= p || !HasTenseAt(e, a, 1) || IsParticipleAt(e, b) == 0 || IsGerundAt(e, p) == 0)
    return false;
  SetTranslationAt(e, a, "probably");
  AddCodedTranslationAt(e, a, VerbCode(kBeOffset), kFormBase, "", 1);
  // Words between A and the gerund are dropped without being joined, unlike in the general
  // collapse. With A = 3 and p = 6, the word at 4 is deleted twice and p ends at 4.
  while (a + 1 < p) {
    DeleteShifting(e, I16(a + 1));
    --p;
  }
  SetVerbLetterAt(e, a, 18, 'A');
  MarkGroupSpan(e, a, p, p);
  return true;
}

void SetFormAt(CEngine* e, int16_t x, int16_t form) {
  if (IsWordPosition(e, x)) SetWordForm(e, x, form);
}

}  // namespace

// Leaves two adjacent words, not one: everything from the earliest mark up to the word before p is
// folded into the first word, and p stays separate. With A = 2, B = 3 and p = 5, words 3 and 4 are
// joined into 2 and p becomes 3. With no mark before p, nothing is joined and the span is p alone.
void CollapseVerbGroup(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, *position)) return;
  int16_t& p = *position;
  if (CollapseProbability(e, p)) return;
  int16_t first = p;
  for (int16_t mark : {e->verbMarkC, e->verbMarkB, e->verbMarkA})
    if (MarkOrZero(e, mark) != 0 && mark < first) first = mark;
  while (first + 1 < p) {
    // Joining must come before the deletion, which would otherwise lose what the absorbed word
    // carries.
    JoinWords(e, first, I16(first + 1), first);
    DeleteShifting(e, I16(first + 1));
    --p;
  }
  if (first < p) SetVerbLetterAt(e, first, 18, 'A');
  MarkGroupSpan(e, first, p, p);
}

void TranslateCouldHave(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, I16(*position - 2))) return;
  int16_t& p = *position;
  const int16_t a = MarkOrZero(e, e->verbMarkA);
  if (a == 0) return;
  SetFormAt(e, p, kFormParticiple);
  const int16_t modal = I16(p - 2);
  // Code '1' on the middle word makes the word at p - 2 the modal "could", and A is merged into
  // it. Otherwise A itself moves behind the words that follow it.
  if (HasType130At(e, I16(p - 1), '1')) {
    KeepVerbReadingAt(e, I16(p - 1));
    DropMarked(e, modal, "|");
    SetTranslationAt(e, modal, "could");
    // The modal itself may be the mark: then nothing is copied or deleted, or
    // the group would lose its "could".
    if (a != modal) {
      // Identity, negation and span are taken from A while it still exists; the deletion then
      // shifts the main verb down, hence the step back of p.
      CopyVerbIdentity(e, a, modal);
      MoveNegation(e, a, modal);
      JoinSpans(e, a, modal);
      DeleteShifting(e, a);
      --p;
    }
    SetFormAt(e, p, kFormParticiple);
    CollapseVerbGroup(e, &p);
    return;
  }
  if (HasTenseAt(e, a, 128)) SetCodedTranslationAt(e, I16(p - 1), VerbCode(kModalOffset), kFormBase, "m");
  SetFormAt(e, I16(p - 1), kFormPast);
  SetFormAt(e, a, kFormBase);
  // A real move: exchanging A with p - 1 would scramble the words between.
  MoveWordToIndex(e, a, I16(p - 1));
  // The mark follows the moved word: with A = 2 and p = 4, the word at 2 goes to 3, the old 3
  // becomes 2, and A is set to 3.
  e->verbMarkA = I16(a + 1);
  MoveNegation(e, e->verbMarkA, a);
  CopyVerbIdentity(e, I16(p - 1), I16(p - 2));
  MarkGroupSpan(e, I16(p - 2), p, p);
}

void TranslateStopDoing(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, I16(*position - 3))) return;
  int16_t& p = *position;
  for (int i = 0; i < 2; ++i) {  // "dejar de"
    // After the step back, p names the word to delete, and once it is gone the main verb has slid
    // into that place. From p = 6, words 5 and 4 go and the verb ends at 4.
    --p;
    DeleteGroupWord(e, p);
  }
  if (IsWordPosition(e, I16(p - 1)) && IsPrepositionAt(e, I16(p - 1)) != 0) {
    --p;
    DeleteGroupWord(e, p);
  }
  ModalFormAt(e, I16(p - 1));
  SetFormAt(e, p, kFormIng);
  SetVerbLetterAt(e, p, 11, '+');
  // Each piece is put in front of the translation, so they are added in reverse: "from", then
  // "myself" for a first person singular governor, then "stop", giving "stop myself from" before
  // the -ing form.
  AddTranslationAt(e, p, "from", 0);
  if (HasVerbFeatureRowAt(e, I16(p - 1), kFeaturePerson, 1, kFeatureNumber, 1, -1, 0) != 0)
    AddTranslationAt(e, p, "myself", 0);
  AddTranslationAt(e, p, "stop", 0);
}

void TranslateJustDone(CEngine* e, int16_t* position) {
  if (e == nullptr || position == nullptr || !IsWordPosition(e, I16(*position - 2))) return;
  int16_t& p = *position;
  // The span of "de" is passed to the verb before "de" is deleted. With p = 5, the verb ends at 4
  // and the auxiliary is at 3.
  JoinSpans(e, I16(p - 1), p);
  --p;
  DeleteGroupWord(e, p);  // "de"
  KeepVerbReadingAt(e, p);
  AddTranslationAt(e, p, "just", 0);
  SetFormAt(e, p, kFormParticiple);
  SetVerbLetterAt(e, p, 25, 'n');
  const int16_t aux = I16(p - 1);
  KeepVerbReadingAt(e, aux);
  SetCodedTranslationAt(e, aux, VerbCode(kHaveOffset), kFormBase, "ha");
  SetVerbLetterAt(e, aux, 419, 'n');
  SetVerbLetterAt(e, aux, 18, 'A');
  if (HasTenseAt(e, aux, 2)) RestrictVerbForm(e, GetWordAt(e, aux), 2);
  // "acababa de": the imperfect reads "had just", the subjunctive likewise.
  if (CHomonym* h = FirstHomonym(GetWordAt(e, aux))) {
    // Rows end at the first zero verb form. Both form columns are remapped, 4 to 8 and 64 to 32,
    // and other values stay; no result is zero, so the rewrite cannot cut the scan short.
    for (int r = 0; r < kFeatureRows && h->features[r][kFeatureVerbForm] != 0; ++r)
      for (int col : {int(kFeatureVerbForm), int(kFeatureVerbForm) + 5}) {
        int16_t& v = h->features[r][col];
        v = v == 4 ? 8 : v == 64 ? 32 : v;
      }
  }
  ModalFormAt(e, aux);
  MarkGroupSpan(e, aux, p, p);
}

namespace {

// The infinitive auxiliary of a non-modal governor is marked for "to".
void MarkToInfinitive(CEngine* e, int16_t x) {
  if (IsInfinitiveAt(e, x) != 0 && VerbCode130InPsdhtqAt(e, x) == 0) SetVerbLetterAt(e, x, 25, 't');
}

void SetBe(CEngine* e, int16_t x) { SetCodedTranslationAt(e, x, VerbCode(kBeOffset), kFormBase, ""); }

void FinishAuxiliaryGroup(CEngine* e, int16_t x, bool participle) {
  int16_t p = I16(x + 1);
  // Mark B guarantees that the collapse starts no later than the auxiliary; an earlier A or C
  // still pulls the start further forward.
  e->verbMarkB = x;
  if (participle)
    KeepParticipleReadingAt(e, p);
  else
    KeepVerbReadingAt(e, p);
  ModalFormAt(e, p);
  ModalFormAt(e, e->verbMarkB);
  CollapseVerbGroup(e, &p);
  // Done last because the collapse may have moved the participle, and p now holds its new
  // position.
  if (participle) SetVerbCode16PAt(e, p);
}

// The pronoun before the auxiliary is its subject ("ella queda ..."); then
// the pronoun is absorbed.
bool PronounSubjectBefore(CEngine* e, int16_t x) {
  const int16_t y = I16(x - 1);
  if (!IsWordPosition(e, y)) return false;
  bool kind = false;
  for (char c : {'m', 'x', 'c', 'b'}) kind = kind || HasPronounCode3At(e, y, c) != 0;
  return kind && RunCanBeSubjectOfVerbAt(e, y, GetWordAt(e, x)) != 0;
}

}  // namespace

void TranslateProgressive(CEngine* e, int16_t x) {
  if (e == nullptr || !IsWordPosition(e, x) || !IsWordPosition(e, I16(x + 1))) return;
  MarkToInfinitive(e, x);
  if (HasType130At(e, x, 'a') || HasType130At(e, x, 'I')) {
    KeepByShortCodeAt(e, x, "\xD2");
    SetBe(e, x);
  } else if (!HasType130At(e, x, 'v')) {
    // An auxiliary with none of these codes stays a verb of its own, so no group is formed.
    KeepVerbReadingAt(e, x);
    ModalFormAt(e, x);
    return;
  } else {
    // "lleva esperando": "have been" + -ing; the "be" part follows "have".
    SetCodedTranslationAt(e, x, VerbCode(kHaveOffset), kFormBase, "ha");
    AddCodedTranslationAt(e, x, VerbCode(kBeOffset), kFormParticiple, "", 1);
  }
  FinishAuxiliaryGroup(e, x, false);
}

void TranslateStativeParticiple(CEngine* e, int16_t x) {
  if (e == nullptr || !IsWordPosition(e, x) || !IsWordPosition(e, I16(x + 1))) return;
  MarkToInfinitive(e, x);
  const int16_t y = I16(x - 1);
  // 'H' is tested first, so such a verb without a pronoun subject keeps its own translation even
  // if it also has a later code; it still goes through the finishing step.
  if (HasType130At(e, x, 'H')) {
    if (PronounSubjectBefore(e, x)) {
      DeleteGroupWord(e, y);
      // Deleting the pronoun moves the auxiliary into its place, so x must follow before anything
      // is set on it.
      x = y;
      SetBe(e, x);
    }
  } else if (HasType130At(e, x, 'a') || HasType130At(e, x, 'I') || HasType130At(e, x, 'v') ||
             HasType130At(e, x, 'Q')) {
    // Readings are narrowed by '2' in preference to 'I', before "be" replaces the translation.
    if (HasType130At(e, x, '2'))
      KeepVerbReadingWithCodeAt(e, x, 130, '2');
    else if (HasType130At(e, x, 'I'))
      KeepVerbReadingWithCodeAt(e, x, 130, 'I');
    SetBe(e, x);
  } else if (HasType130At(e, x, 'C')) {
    SetBe(e, x);
    AddTranslationAt(e, x, "still", 1);
  } else if (HasType130At(e, x, 'S') || HasType130At(e, x, 'P')) {
    SetCodedTranslationAt(e, x, VerbCode(kRegularVerbOffset), kFormBase, "remain");
  } else if (HasType130At(e, x, 'e') && PronounSubjectBefore(e, x)) {
    DeleteGroupWord(e, y);
    x = y;
    SetBe(e, x);
  }
  FinishAuxiliaryGroup(e, x, true);
}

}  // namespace es_en
