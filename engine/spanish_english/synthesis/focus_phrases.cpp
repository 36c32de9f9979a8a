// Focus and cleft constructions with the copula in English: an it-is frame
// with the copula forced to third person singular "be", or a rewording of
// the focused word ("on", "really", "the place", "this", "this is the
// person", "and now", "the fact"), with the Spanish copula or the candidate
// word deleted where English has no counterpart.
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/synthesis/comma_say_clause_words.h"
#include "engine/spanish_english/synthesis/focus_phrases.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

using namespace comma_say;

namespace {

constexpr int16_t kBeParadigm = 70;
constexpr int16_t kDictFormColumn = 8;
constexpr int kCrowdedSlot = 7;  // alternatives that keep a focused adverb in place

struct CFocus {
  CEngine* e;
  int16_t k;
  int16_t n;
  int16_t B;

  int16_t F() const { return e->trackedPosition; }
  int16_t P() const { return e->predicate[k]; }
  int16_t C() const { return e->candidateGroup[k].word; }
  bool BValid() const { return Valid(e, B); }
  bool InClause(int p) const { return Valid(e, p) && IsWordInClause(e, I16(p), k) != 0; }
};

void Prepend(CEngine* e, int16_t p, const char* text) {
  if (Valid(e, p)) AddTranslationAt(e, p, text, 0);
}
void PrependToFirst(CEngine* e, int16_t p, const char* text) {
  if (CWord* w = FirstAt(e, p)) WordAddTranslation(e, w, text, 0);
}
void DeletePosition(CEngine* e, int16_t p) {
  if (Valid(e, p)) DeleteWordAt(e, p);
}

// Alternative 0 of B goes while B keeps two; stops after one that passes.
template <typename Test>
void TrimUpTo(CEngine* e, int16_t b, Test passes) {
  for (CWordSlot* s = Slot(e, b); s != nullptr && s->Count() >= 2; s = Slot(e, b)) {
    const bool last = passes(s->GetAt(0));
    DeleteAlternative(e, b, 0);
    if (last) break;
  }
}

bool SubE(CEngine* e, CWord* w) { return w != nullptr && WordGetSubordinatorCode3(e, w) == 'e'; }
char Code19(CEngine* e, CWord* w) { return w != nullptr ? static_cast<char>(WordGetCode(e, w, 19)) : 0; }

// Column 0 person 4 and column 1 number 1, with their dictionary copies 5 and 6.
void MakeThirdSingular(CEngine* e, int16_t p) {
  CWord* w = FirstAt(e, p);
  if (w == nullptr) return;
  ApplyVerbFeatureOp(e, w, 'x', 0, 4, 1, 1, -1, 0, -1, 0);
  ApplyVerbFeatureOp(e, w, 'x', 5, 4, 6, 1, -1, 0, -1, 0);
}
void GiveBe(CEngine* e, int16_t p) {
  if (Valid(e, p)) SetCodedTranslationAt(e, p, I16(g_flexHeader[17] + kBeParadigm), 1, "");
}

// A verb reading of the word has a first feature row that is not empty.
bool HasVerbRow(CWord* w) {
  if (w == nullptr) return false;
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech != 'v') continue;
    const FeatureRow& row = h->features[0];
    if (row[0] != 0 || row[1] != 0 || row[2] != 0 || row[3] != 0) return true;
  }
  return false;
}

bool HasDictForm(CEngine* e, CWord* w, int16_t form) {
  return w != nullptr && WordHasVerbFeatureRow(e, w, kDictFormColumn, form, -1, 0, -1, 0) != 0;
}

// F2: "really" before a focused adverb that may move behind the next word.
void Really(const CFocus& f) {
  CEngine* e = f.e;
  TrimUpTo(e, f.B, [e](CWord* w) { return SubE(e, w); });
  DeletePosition(e, f.C());
  DeletePosition(e, f.P());
  Prepend(e, f.F(), "really");
  CWordSlot* second = Slot(e, 1);
  if (f.F() == 0 && !Valid(e, 3) && second != nullptr && second->Count() < kCrowdedSlot) MovePosition(e, 0, 2);
}

// F3: "the place" where a preposition at B carries the focus.
void ThePlace(const CFocus& f) {
  CEngine* e = f.e;
  const int16_t F = f.F();
  if (Preposition(e, f.B) && !(f.InClause(F - 1) && Preposition(e, F - 1))) {
    if (InsertWordAt(e, F, GetWordAt(e, f.B)) != 0) {
      const int16_t moved = f.F();
      JoinPositionRange(e, I16(moved - 1), moved, moved);
      SetTranslationAt(e, f.B, "@");
    }
  }
  DeletePosition(e, f.C());
  PrependToFirst(e, f.B, "place");
  PrependToFirst(e, f.B, "the");
}

// F7: the candidate becomes "it" before third person singular "be".
void ItIs(const CFocus& f) {
  CEngine* e = f.e;
  if (Valid(e, f.C())) SetTranslationAt(e, f.C(), "it");
  MakeThirdSingular(e, f.P());
  GiveBe(e, f.P());
  SynthesizeVerbTense(e, f.k, 0);
}

// F8: "it" or "the fact" for the candidate, the copula as "be".
void ItOrTheFact(const CFocus& f) {
  CEngine* e = f.e;
  const int16_t P = f.P();
  CWord* verb = FirstAt(e, P);
  const bool question = Valid(e, FindLeadingQuestionWord(e, f.k)) || IsQuestionClause(e, f.k) != 0;
  const bool it = question || HasDictForm(e, verb, 1) || HasDictForm(e, verb, 16) ||
                  (Valid(e, P) && GetVerbCode24At(e, P) == 'n');
  if (Valid(e, f.C())) {
    SetTranslationAt(e, f.C(), it ? "it" : "fact");
    if (!it) Prepend(e, f.C(), "the");
  }
  GiveBe(e, P);
  if (CWord* w = FirstAt(e, P)) {
    ApplyVerbFeatureOp(e, w, 'x', 0, 4, 5, 4, -1, 0, -1, 0);
    CWord* current = GetWordAt(e, P);
    if (WordGetCodeOfClass(e, current, 'v', 26) == 'n') WordSetVerbCode(e, current, 26, '0');
  }
  SynthesizeVerbTense(e, f.k, 0);
}

// Case 1a: the first rule whose condition holds acts.
void FocusWithoutAlternative(const CFocus& f) {
  CEngine* e = f.e;
  const int16_t F = f.F(), P = f.P(), C = f.C(), B = f.B;
  const bool after = f.BValid() && P < B;
  CWord* firstB = FirstAt(e, B);
  if (after && GetNounCodeAt(e, F, 9) == 'D' && SubE(e, firstB)) {
    PrependToFirst(e, F, "on");
  } else if (after && IsAdverbAt(e, F) != 0 && SubCode3(e, B) == 'e') {
    Really(f);
  } else if (f.BValid() && B < P && B < C && HasPronounCode3At(e, C, 'Z') != 0 && HasVerbRow(FirstAt(e, P))) {
    ThePlace(f);
  } else if (f.BValid() && Code(e, B, 19) == 'L' && HasPronounCode3At(e, F, 'Q') != 0) {
    TrimUpTo(e, B, [e](CWord* w) { return Code19(e, w) == 'L'; });
    DeletePosition(e, f.P());
  } else if (f.BValid() && Code(e, B, 19) == 'L') {
    SetTranslationAt(e, F, "this");
  } else if (Role(e, F) == 'S' && after) {
    // The focused subject stands as it is.
  } else if (after) {
    ItIs(f);
  } else if (!f.BValid() && SubCode3(e, F) == 'e' && Code(e, F, 19) != 'L' && Code(e, F, 19) != 'T') {
    ItOrTheFact(f);
  }
}

// Case 1b: an "it" of its own before third person singular "be".
void FocusOnAlternative(const CFocus& f) {
  CEngine* e = f.e;
  int n = f.n;
  if (n > 0 && WordGetCode(e, AltAt(e, f.F(), n - 1), 21) == 'T') {
    DeleteAlternative(e, f.F(), I16(n - 1));
    --n;
  }
  SetPronounForm(e, f.F(), 2);
  MakeThirdSingular(e, f.P());
  GiveBe(e, f.P());
  SynthesizeVerbTense(e, f.k, 0);
  const int16_t P = f.P();
  if (Valid(e, P) && InsertWordAt(e, P, FirstAt(e, f.F())) != 0) {
    SetTranslationAt(e, P, "it");
    if (CWord* it = FirstAt(e, P)) {
      it->tokenClass = 'm';
      if (CHomonym* h = FirstHomonym(it)) {
        h->grammarCode[0] = 'm';
        h->partOfSpeech = 'm';
      }
    }
  }
  const int16_t F = f.F();
  if (n >= 1 && WordIsPreposition(e, AltAt(e, F, n - 1)) != 0 && f.InClause(F - 1) && Preposition(e, F - 1))
    SetTranslationAt(e, I16(F - 1), "@");
}

// Case 2: a copula of code 130 '1' with a clause word after the focus.
void FocusWithOtherCopula(const CFocus& f) {
  CEngine* e = f.e;
  for (CWordSlot* s = Slot(e, f.B); s != nullptr && s->Count() >= 2; s = Slot(e, f.B)) {
    CWord* w = s->GetAt(0);
    if (WordHasPronounCode3(e, w, '9') != 0) {
      SetTranslationAt(e, f.F(), "this is the person");
      DeletePosition(e, f.P());
      return;
    }
    const bool opener = SubE(e, w) || WordHasPronounCode3(e, w, 'q') != 0;
    DeleteAlternative(e, f.B, 0);
    if (opener) break;
  }
  SetTranslationAt(e, f.F(), "now");
  Prepend(e, f.F(), "and");
  DeletePosition(e, f.P());
}

}  // namespace

int16_t TranslateFocusPhrases(CEngine* e, int16_t k, int16_t p, int16_t n, int16_t q) {
  if (e == nullptr) return 0;
  e->trackedPosition = p;
  if (e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS || !Valid(e, p)) return 0;
  const CFocus f{e, k, n, Valid(e, q) ? q : I16(-1)};
  const int16_t P = f.P();
  if (!Valid(e, P)) return 0;
  if (VerbCode130Is2At(e, P) != 0) {
    if (n < 0)
      FocusWithoutAlternative(f);
    else
      FocusOnAlternative(f);
  } else if (VerbCode130Is1At(e, P) != 0 && f.BValid()) {
    FocusWithOtherCopula(f);
  }
  return 0;
}

}  // namespace es_en
