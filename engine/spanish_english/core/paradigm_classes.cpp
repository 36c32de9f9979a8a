// Paradigm classes of translation codes, the form setters of one class, the
// singular and plural tests and the agreement masks.
#include "engine/spanish_english/core/paradigm_classes.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

namespace {

// Sorts translation codes into paradigm classes by the bounds in the FLEX header, and builds form
// setting, number tests and agreement masks on that. The setters change the form of matching
// translations in place, and the number tests ask the dictionary for a form's text and look for
// the "&" that marks a gap. The masks come from trying gender and number pairs against the
// agreement check; GetGenderNumberMasks then lets the number tests override the number it found.
// Positions are resolved through the engine, whose word list, while present, turns off the
// slot-wide handling.
constexpr int kFormTextSize = 256;
constexpr char kMissingForm[] = "&";

bool InRange(int16_t code, int16_t lo, int16_t hi) { return lo <= code && code <= hi; }

using ParadigmTest = int16_t (*)(int16_t);

// Every translation of the word whose code passes the test gets the form
// (only where the paradigm has it, when onlyExisting).
void SetFormOfClass(CEngine* e, CWord* word, ParadigmTest inClass, int16_t form, bool onlyExisting) {
  ForEachReading(word, [&](CHomonym* h) {
    for (int t = 0; t < h->Count(); ++t) {
      TranslationVariant* v = h->GetAt(t);
      // The dictionary is asked only when onlyExisting is set. A translation that lacks the form
      // keeps the one it had.
      if (inClass(v->code) && !(onlyExisting && FormIsMissing(e, v->code, form))) v->form = form;
    }
  });
}

bool IsNounOrPronoun(CEngine* e, CWord* w) { return WordIsNoun(e, w) || WordIsPronoun(e, w); }

// A noun-paradigm translation t whose paradigm lacks the plural.
bool LacksPlural(CEngine* e, const TranslationVariant* t) {
  // Form 2 is asked only of noun-paradigm codes, so a pronoun translated by a pronoun code does
  // not count as lacking the plural.
  return t != nullptr && IsNounParadigm(t->code) && FormIsMissing(e, t->code, 2);
}

}  // namespace

// --- Paradigm classes ------------------------------------------------------------------

int16_t IsNounParadigm(int16_t c) { return InRange(c, g_flexHeader[15], g_flexHeader[16]); }
int16_t IsAdjectiveParadigm(int16_t c) { return InRange(c, g_flexHeader[16], g_adjectiveCodeEnd); }
// The lower bound is exclusive because the adjective range already takes g_adjectiveCodeEnd. With
// an end of 380 and h[17] of 500, code 380 is an adjective, 381 to 500 are pronouns, and 500 is
// also a verb.
int16_t IsPronounParadigm(int16_t c) { return g_adjectiveCodeEnd < c && c <= g_flexHeader[17]; }
int16_t IsVerbParadigm(int16_t c) { return InRange(c, g_flexHeader[17], g_verbCodeEnd); }

int16_t FormIsMissing(CEngine* e, int16_t code, int16_t form) {
  // The buffer starts empty, so a lookup that writes nothing counts as a form that exists.
  char text[kFormTextSize] = {};
  GetDictionaryText(e, text, code, form);
  return EqualStrings(text, kMissingForm);
}

int16_t LacksFirstForm(CEngine* e, const TranslationVariant* t) {
  // A null translation gives 0: nothing is known to be missing.
  return t != nullptr && FormIsMissing(e, t->code, 1);
}

// --- Form setters ----------------------------------------------------------------------

void SetAdjectiveForm(CEngine* e, int16_t pos, int16_t form) {
  CWordSlot* slot = e != nullptr && e->wordList == nullptr ? GetSlotAt(e, pos) : nullptr;
  // In the word-list stage, or without a slot, only the single word at pos is set.
  if (slot == nullptr) return SetFormOfClass(e, GetWordAt(e, pos), IsAdjectiveParadigm, form, false);
  for (int i = 0; i < slot->Count(); ++i) {
    CWord* alt = slot->GetAt(i);
    // For adjective, separator, adjective, noun, adjective the loop sets the first three and stops
    // at the noun; the last adjective keeps its form.
    if (!WordIsAdjective(e, alt) && !WordIsSeparator(e, alt)) break;
    SetFormOfClass(e, alt, IsAdjectiveParadigm, form, false);
  }
}
void SetPronounForm(CEngine* e, int16_t pos, int16_t form) {
  SetFormOfClass(e, GetWordAt(e, pos), IsPronounParadigm, form, false);
}
void SetNounForm(CEngine* e, int16_t pos, int16_t form) {
  SetFormOfClass(e, GetWordAt(e, pos), IsNounParadigm, form, false);
}
void SetExistingNounForm(CEngine* e, int16_t pos, int16_t form) {
  SetFormOfClass(e, GetWordAt(e, pos), IsNounParadigm, form, true);
}

// --- Singular and plural -----------------------------------------------------------------

int16_t IsPluralOnlyTranslation(CEngine* e, CWord* word) {
  TranslationVariant* t = FindObjectTranslationInFirstRange(e, word);
  if (t == nullptr) return 0;
  // A noun is tested whatever its translation's paradigm, while a pronoun must also be translated
  // by a noun-paradigm code.
  if (WordIsNoun(e, word)) return LacksFirstForm(e, t);
  return WordIsPronoun(e, word) && IsNounParadigm(t->code) && LacksFirstForm(e, t);
}
int16_t IsPluralOnlyTranslationAt(CEngine* e, int16_t pos) { return IsPluralOnlyTranslation(e, GetWordAt(e, pos)); }

int16_t IsSingularOnlyTranslation(CEngine* e, CWord* word) {
  return IsNounOrPronoun(e, word) && LacksPlural(e, FindObjectTranslationInFirstRange(e, word));
}

// A separator alternative strictly between `second` and `third` followed by an
// alternative that can open a noun group.
static bool SeparatorLeadsGroup(CEngine* e, CWordSlot* slot) {
  // The alternative after the separator may be `third` itself. With second 0 and third 3,
  // separators at 1 and 2 are tried with openers at 2 and 3; when second equals third there is no
  // gap and the answer is false.
  for (int i = slot->second + 1; i < slot->third && i + 1 < slot->Count(); ++i) {
    CWord* next = slot->GetAt(i + 1);
    if (FindChar(WordGetClassLetter(e, slot->GetAt(i)), "/-,c|") &&
        (WordIsArticle(e, next) || WordIsPronAdjective(e, next) || WordIsNoun(e, next) || WordIsPronoun(e, next) ||
         WordIsNumeral(e, next)))
      return true;
  }
  return false;
}

int16_t LacksEnglishPluralAt(CEngine* e, int16_t pos) {
  CWordSlot* slot = e != nullptr && e->wordList == nullptr ? GetSlotAt(e, pos) : nullptr;
  // A group led by a separator answers 0 before the translation is looked at, so a noun without a
  // plural does not decide for the whole group.
  if (slot != nullptr && SeparatorLeadsGroup(e, slot)) return 0;
  return IsNounOrPronoun(e, GetWordAt(e, pos)) && LacksPlural(e, FindTranslationInFirstRange(e, pos));
}

// --- Agreement masks -----------------------------------------------------------------------

int16_t GetSingularGenderMask(CEngine* e, int16_t pos) {
  // Genders found through class 'n' and class 'm' add up as bits: agreement with both 1 and 2
  // gives 3. Only the singular is tried, so a word that agrees in the plural alone falls back to
  // 1.
  int16_t m = 0;
  for (char cls : {'n', 'm'}) {
    if (!WordHasClassReading(e, GetWordAt(e, pos), cls)) continue;
    for (int16_t gender : {1, 2})
      if (AgreesAt(e, gender, 1, pos, cls, 0)) m |= gender;
  }
  return m != 0 ? m : 1;
}

int16_t GetWordSingularGenderMask(CEngine* e, CWord* word) {
  int16_t m = 0;
  // The plural is tried only when no singular gender agreed in either class. A word that agrees
  // only as feminine plural gets 2 from the second round.
  for (int16_t number : {1, 2}) {
    for (char cls : {'n', 'm'}) {
      if (!WordHasClassReading(e, word, cls)) continue;
      for (int16_t gender : {1, 2})
        if (AgreesWithWord(e, gender, number, word, cls, 0)) m |= gender;
    }
    if (m != 0) return m;
  }
  return 1;
}

void GetGenderNumberMasks(CEngine* e, CWord* word, int16_t* gender, int16_t* number, int16_t* animacy) {
  // Gender and number are gathered separately, so the pairing is lost: agreement with {1, 1} and
  // {2, 2} gives 3 and 3, the same as agreement with all four pairs.
  int16_t g = 0, n = 0;
  static constexpr int16_t kPairs[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
  for (char cls : {'n', 'm'}) {
    if (!WordHasClassReading(e, word, cls)) continue;
    for (const auto& pair : kPairs)
      if (AgreesWithWord(e, pair[0], pair[1], word, cls, 0)) {
        g |= pair[0];
        n |= pair[1];
      }
  }
  int16_t a = static_cast<int16_t>(GetAnimacy(e, word) & 0xFF);
  // The translation's number replaces the one found by agreement, even when that was 0.
  // Plural-only is tested first and wins; the gender mask stays as found.
  if (IsPluralOnlyTranslation(e, word)) n = 2;
  else if (IsSingularOnlyTranslation(e, word)) n = 1;
  // A caller may pass null for a mask it does not need.
  if (gender != nullptr) *gender = g;
  if (number != nullptr) *number = n;
  if (animacy != nullptr) *animacy = a;
}
void GetGenderNumberMasksAlt(CEngine* e, int16_t pos, int16_t alt, int16_t* gender, int16_t* number,
                             int16_t* animacy) {
  GetGenderNumberMasks(e, GetWordAtAlt(e, pos, alt), gender, number, animacy);
}

int16_t GetHomonymAnimacy(CEngine* e, CWord* word, int16_t reading) {
  if (word == nullptr) return 0;
  constexpr int kAnimacyCopy = 9;  // the dictionary's animacy copy
  // The marks of all feature rows of the reading are combined, so rows with 1 and 2 give 3. The
  // word class decides only when no row has a mark.
  int16_t a = 0;
  if (CHomonym* h = HomonymOf(word, reading))
    for (const FeatureRow& row : h->features.rows) a |= row[kAnimacyCopy];
  if (a != 0) return a & 0xFF;
  // For a pronoun the order matters: the 'a' test comes before the first reading's first row, and
  // 'i' is asked last. With none of them the answer is 3, both.
  if (WordIsPronoun(e, word)) {
    if (WordHasPronounAnimacy(e, word, 'a')) return 2;
    CHomonym* first = FirstHomonym(word);
    if (first != nullptr && (first->features[0][kAnimacyCopy] & 0xFF) != 0) return first->features[0][kAnimacyCopy] & 0xFF;
    return WordHasPronounAnimacy(e, word, 'i') ? 1 : 3;
  }
  // Nouns without marks are settled by their semantic class letter, and words of other classes
  // count as 1.
  if (WordIsNoun(e, word)) return FindChar(static_cast<char>(WordGetNounSemClass(e, word)), "apnxy") ? 2 : 1;
  return 1;
}
int16_t GetAnimacy(CEngine* e, CWord* word) { return GetHomonymAnimacy(e, word, 0); }
int16_t GetAnimacyAt(CEngine* e, int16_t pos) { return GetAnimacy(e, GetWordAt(e, pos)); }

}  // namespace es_en
