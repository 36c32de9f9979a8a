// Translation-form operations: the English form of verb-paradigm translations
// ("been" and "being" for the verb h[17] + 70), the paradigm searches, the last
// word of a translation and the split of an opening quote into fixed texts.
#include <cstring>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

// Puts verb translations into a requested English form, searches readings for noun or verb
// translations, and splits an opening quote off into texts of its own. The form setters for a
// word, a reading or a position all end in SetFormOf, which changes one translation and reports 0
// or 1. The searches share FirstInRange, whose result can be a translation that did not pass the
// test, so its code has to be checked. The quote split reads its marks from the first reading and
// applies them to each reading that has translations. The character sets here are constant, and
// changes are made in place in the word.
const char g_symbolChars[kSymbolCharCount + 1] =
    "\x25\x3A\x2A\x2D\x3C\x06\x07\x0B\x0C\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x1A\x1C\x1E"
    "\x1F\x24\x2A\x2B\x3D\x5D\x5E\x5F\x60\x7C\x7D\x7E\x7F\x97\x9D\x9F\xA6\xA7\xAA\xAB\xAC\xAE\xAF"
    "\xB1\xB2\xB3\xB4\xB5\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF\xC0\xC1\xC2\xC3\xCB\xCD\xEC\xF0\xF1\xF7";

// SplitQuoteInReading skips these bytes at the front of a text to find where the opener belongs.
// The set is 66 bytes and a terminator, so that it can be searched as a C string; the array size
// must follow any change to it.
const char g_leadingMarkChars[67] =
    "\x3A\x2A\x2D\x3C\x06\x07\x0B\x0C\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x1A\x1C\x1E\x1F"
    "\x24\x2A\x2B\x3D\x5D\x5E\x5F\x60\x7C\x7D\x7E\x7F\x97\x9D\x9F\xA6\xAA\xAB\xAC\xAE\xAF\xB1"
    "\xB2\xB3\xB4\xB5\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF\xC0\xC1\xC2\xC3\xCB\xCD\xEC\xF0\xF1\xF7";

namespace {

constexpr int16_t kBeVerbOffset = 70;  // h[17] + 70: the verb whose forms 4 and 5 are "been", "being"
constexpr int kFormBufferSize = 1025;

int16_t BeVerbCode() { return static_cast<int16_t>(g_flexHeader[17] + kBeVerbOffset); }

// The leading g_symbolChars of t stay; the rest becomes the fixed text.
void ReplaceAfterSymbols(TranslationVariant* t, const char* text) {
  size_t keep = 0;
  while (t->text[keep] != '\0' && FindChar(t->text[keep], g_symbolChars)) ++keep;
  // The copy starts behind the symbols that stay, so its limit shrinks by their number. With
  // "been", the text "*be" keeps one byte and becomes "*been".
  CopyString(text, t->text + keep, kVariantTextMax - static_cast<int>(keep));
  t->code = kFixedTextCode;
  t->form = 0;
}

int16_t SetFormOf(CEngine* e, CWord* word, TranslationVariant* t, int16_t f) {
  // A missing translation or one that is not a verb is left as it is and answered with 1, the same
  // answer as a successful change. Callers can't tell from a 1 that a form was set.
  if (t == nullptr || !IsVerbParadigm(t->code)) return 1;
  if (t->code == BeVerbCode() && f == 4 && WordIsParticiple(e, word)) {
    ReplaceAfterSymbols(t, "been");
  } else if (t->code == BeVerbCode() && f == 5 && WordIsGerund(e, word)) {
    ReplaceAfterSymbols(t, "being");
  }
  // The new form is merged with the old one, not simply stored, so that a thousands offset in the
  // old form survives. It stays stored even when the answer below is 0.
  t->form = CombineFormFlags(t->form, f);
  char built[kFormBufferSize] = {};
  // A trial build with an empty text, used only for its last character: a result ending in '&'
  // gives 0, anything else, an empty result included, gives 1.
  BuildWordForm(e, "", t->code, t->form, built, 0);
  size_t n = std::strlen(built);
  return n > 0 && built[n - 1] == '&' ? 0 : 1;
}

// The first translation of readings from..to whose code passes, else the last
// translation examined; null when none was.
template <class Test>
TranslationVariant* FirstInRange(CWord* word, int from, int to, Test inRange) {
  TranslationVariant* last = nullptr;
  for (int i = from; i <= to && i < ReadingCount(word); ++i) {
    CHomonym* h = ReadingOf(word, i);
    for (int t = 0; t < h->Count(); ++t) {
      // The result is recorded before its code is tested, which is how a translation that fails
      // the test can be returned. An upper bound beyond the last reading is harmless, as the loop
      // also stops at the reading count.
      last = h->GetAt(t);
      if (inRange(last->code)) return last;
    }
  }
  return last;
}

int FirstVerbTranslationIndex(const CHomonym* h) {
  for (int t = 0; t < h->Count(); ++t)
    if (IsVerbParadigm(h->GetAt(t)->code)) return t;
  return -1;
}

}  // namespace

int16_t CombineFormFlags(int16_t oldForm, int16_t form) {
  // Old forms above 1000 or 2000 carry an offset that the new form takes over. Old 2003 with new 5
  // or 1005 gives 2005; old 1003 with new 5 or 1005 gives 1005; old 3 with new 5 gives 5. The
  // comparisons are strict, so an old form of exactly 1000 counts as having no offset.
  if (oldForm > 2000) return static_cast<int16_t>(form <= 1000 ? form + 2000 : form + 1000);
  if (oldForm > 1000) return static_cast<int16_t>(form <= 1000 ? form + 1000 : form);
  return form;
}

// --- Form setters -------------------------------------------------------------------------

int16_t SetObjectTranslationForm(CEngine* e, CWord* word, int16_t homonym, int16_t translation, int16_t form) {
  CHomonym* h = HomonymOf(word, homonym);
  return h != nullptr ? SetFormOf(e, word, h->GetAt(translation), form) : 1;
}
int16_t SetTranslationForm(CEngine* e, int16_t pos, int16_t homonym, int16_t translation, int16_t form) {
  return SetObjectTranslationForm(e, GetWordAt(e, pos), homonym, translation, form);
}

int16_t SetHomonymObjectForm(CEngine* e, CWord* word, int16_t homonym, int16_t form) {
  CHomonym* h = HomonymOf(word, homonym);
  int16_t answer = 0;
  // The answer is that of the last translation; earlier ones are overwritten. A missing or empty
  // reading gives 0, whereas SetObjectTranslationForm answers 1 for a missing reading.
  for (int t = 0; h != nullptr && t < h->Count(); ++t) answer = SetFormOf(e, word, h->GetAt(t), form);
  return answer;
}
int16_t SetHomonymForm(CEngine* e, int16_t pos, int16_t homonym, int16_t form) {
  return SetHomonymObjectForm(e, GetWordAt(e, pos), homonym, form);
}
void SetWordObjectForm(CEngine* e, CWord* word, int16_t form) {
  for (int i = 0; i < ReadingCount(word); ++i) SetHomonymObjectForm(e, word, static_cast<int16_t>(i), form);
}
void SetWordForm(CEngine* e, int16_t pos, int16_t form) { SetWordObjectForm(e, GetWordAt(e, pos), form); }

int16_t SetVerbForm(CEngine* e, int16_t pos, int16_t form) {
  CWord* word = GetWordAt(e, pos);
  int16_t answer = 0;
  ForEachReading(word, [&](CHomonym* h) {
    int t = FirstVerbTranslationIndex(h);
    // Readings without a verb leave the answer alone, so it comes from the last reading that has
    // one. Unlike SetVerbHomonymForm, this does not follow a '-' or '/' to a second verb.
    if (t >= 0) answer = SetFormOf(e, word, h->GetAt(t), form);
  });
  return answer;
}

int16_t SetVerbHomonymForm(CEngine* e, CWord* word, int16_t homonym, int16_t form) {
  CHomonym* h = HomonymOf(word, homonym);
  int i = h != nullptr ? FirstVerbTranslationIndex(h) : -1;
  if (i < 0) return 0;
  int16_t answer = SetFormOf(e, word, h->GetAt(i), form);
  // "go / come": a verb joined by '-' or '/' takes the form as well.
  TranslationVariant* joiner = h->GetAt(i + 1);
  TranslationVariant* joined = h->GetAt(i + 2);
  // Testing the translation two places on also covers the joiner, which lies before it. In "go",
  // "/", "come" the indexes are 0, 1 and 2; the change to "come" does not affect the answer.
  if (joined != nullptr && (EqualStrings(joiner->text, "-") || EqualStrings(joiner->text, "/")) &&
      IsVerbParadigm(joined->code))
    SetFormOf(e, word, joined, form);
  return answer;
}
int16_t SetVerbObjectForm(CEngine* e, CWord* word, int16_t form) {
  int16_t answer = 0;
  // The last reading decides the answer, and one without a verb translation gives 0 even if an
  // earlier reading was changed.
  for (int i = 0; i < ReadingCount(word); ++i) answer = SetVerbHomonymForm(e, word, static_cast<int16_t>(i), form);
  return answer;
}

// --- Searches ------------------------------------------------------------------------------

TranslationVariant* FindTranslationInFirstRange(CEngine* e, int16_t pos) {
  return FirstInRange(GetWordAt(e, pos), 0, kMaxListSlots, IsNounParadigm);
}
TranslationVariant* FindHomonymTranslationInFirstRange(CEngine*, CWord* word, int16_t homonym) {
  // A negative number must stop here, since FirstInRange would take it as a reading index.
  // FindVerbTranslation instead uses it to ask for a search of all readings.
  if (homonym < 0) return nullptr;
  return FirstInRange(word, homonym, homonym, IsNounParadigm);
}
TranslationVariant* FindObjectTranslationInFirstRange(CEngine* e, CWord* word) {
  TranslationVariant* r = nullptr;
  for (int i = 0; i < ReadingCount(word); ++i) {
    // Each reading replaces the result of the one before, even with null. If reading 0 holds only
    // a verb and reading 1 is empty, the answer is null, while FindTranslationInFirstRange would
    // return that verb.
    r = FindHomonymTranslationInFirstRange(e, word, static_cast<int16_t>(i));
    if (r != nullptr && IsNounParadigm(r->code)) break;
  }
  return r;
}
TranslationVariant* FindVerbTranslation(CEngine*, CWord* word, int16_t homonym) {
  if (homonym < 0) return FirstInRange(word, 0, kMaxListSlots, IsVerbParadigm);
  return FirstInRange(word, homonym, homonym, IsVerbParadigm);
}

void AddTranslationToVerbHomonyms(CEngine* e, CWord* word, int16_t code, int16_t form, const char* text,
                                  int16_t atEnd) {
  // The index stays below the reading count, so the call never asks for a new reading to be
  // appended.
  for (int i = 0; i < ReadingCount(word); ++i)
    if (FirstVerbTranslationIndex(ReadingOf(word, i)) >= 0)
      WordAddCodedTranslationToHomonym(e, word, static_cast<int16_t>(i), code, form, text, atEnd ? 1 : 0);
}

// --- Texts ---------------------------------------------------------------------------------

const char* GetLastTranslationWord(CEngine* e, int16_t pos, int16_t homonym) {
  CHomonym* h = HomonymOf(GetWordAt(e, pos), homonym);
  const TranslationVariant* last = h != nullptr ? h->GetAt(h->Count() - 1) : nullptr;
  if (last == nullptr) return "";
  const char* t = last->text;
  // The search starts before the last character, so a space at the very end does not yield an
  // empty word: "give up " gives "up ". Texts shorter than two characters skip the loop and are
  // returned whole. The result points into the translation and changes with it.
  for (int i = static_cast<int>(std::strlen(t)) - 2; i >= 0; --i)
    if (t[i] == ' ') return t + i + 1;
  return t;
}

// One reading of the quote split: the opener leaves the front of its first
// translation; fixed texts of the leading marks with the opener, and of the
// closer, go around the translations.
static void SplitQuoteInReading(CHomonym* h, char opener, char closer) {
  TranslationVariant* t = h->GetAt(0);
  if (t == nullptr) return;
  // The opener is removed first because the mark scan would stop at it. With opener '(' the text
  // "(*word" becomes "*word", one mark is counted, and the reading ends up as "*(", "word" and the
  // closer.
  if (t->text[0] == opener) DeleteChars(t->text, 0, 1);
  int k = 0;
  while (t->text[k] != '\0' && FindChar(t->text[k], g_leadingMarkChars)) ++k;
  char front[kVariantTextMax + 2] = {};
  CopySubstring(t->text, 0, k, front, kVariantTextMax);
  // The buffer starts zeroed, so the byte after the opener already ends the string.
  front[k] = opener;
  DeleteChars(t->text, 0, k);
  h->InsertTranslation(0, NewTranslationVariant(front, kFixedTextCode, 0));
  const char close[2] = {closer, '\0'};
  h->Append(NewTranslationVariant(close, kFixedTextCode, 0));
}

void SplitQuotesFromTranslation(CEngine* e, int16_t pos) {
  CWord* word = GetWordAt(e, pos);
  CHomonym* first = FirstHomonym(word);
  if (first == nullptr) return;
  char opener = 0, closer = 0;
  if ((word->enclosureMark == '"' || word->enclosureMark == '(') && first->GetAt(0) != nullptr) {
    // Only the first reading's text supplies the opener. Other readings get the same pair of
    // marks, even where their own text does not begin with it.
    opener = first->GetAt(0)->text[0];
    closer = PairedMarkCode(e, opener);
  }
  const TranslationVariant* last = first->GetAt(first->Count() - 1);
  // For these words a last translation that already starts with the closer cancels the whole
  // split, opener included.
  if ((WordIsNullWord(e, word) || WordCode1IsU(e, word)) && last != nullptr && last->text[0] == closer) closer = 0;
  // Cleared before the early return, so the mark goes even when nothing is split. A second call
  // then finds no quote and adds no further marks.
  word->enclosureMark = '0';
  if (closer == 0 || closer == '0') return;
  ForEachReading(word, [&](CHomonym* h) { SplitQuoteInReading(h, opener, closer); });
}

}  // namespace es_en
