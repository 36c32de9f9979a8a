// Translation setters and builders over the CWord methods.
#include "engine/spanish_english/core/translation_access.h"

#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/word_form.h"

namespace es_en {

namespace {

// Sets, adds and builds the translations that words carry in their readings. The position-based
// functions look the word up with GetWordAt or GetWordAtAlt and pass the result on unchecked;
// their word-level partners refuse a missing word or text and then call the CWord method. The
// functions for fixed texts run the same path with kFixedTextCode and form 0. The later functions
// work on the readings directly: they put a prefix before a translation, turn coded translations
// into plain text, or compare two readings. No state is kept here, so changes show only in the
// words themselves.
constexpr char kPrefixSeparator = '\x01';
constexpr int kPreparedTextMax = 1024;
constexpr int kFormBufferSize = 1028;

bool IsPlaceholderText(const char* text) { return text != nullptr && EqualStrings(text, "@"); }

}  // namespace

// --- Setting -------------------------------------------------------------------------------

CHomonym* WordSetCodedTranslation(CEngine*, CWord* word, int16_t code, int16_t form, const char* text) {
  // Callers pass on whatever GetWordAt found, so a missing word has to stop here, before the
  // method call. The method's own answer is dropped and the first reading is looked up after the
  // change; WordSetTranslation is the one to call when that answer is wanted.
  if (word == nullptr || text == nullptr) return nullptr;
  word->SetTranslation(code, form, text);
  return FirstHomonym(word);
}
void SetCodedTranslationAt(CEngine* e, int16_t pos, int16_t code, int16_t form, const char* text) {
  WordSetCodedTranslation(e, GetWordAt(e, pos), code, form, text);
}
int16_t WordSetTranslation(CEngine*, CWord* word, const char* text) {
  return word != nullptr && text != nullptr ? word->SetTranslation(kFixedTextCode, 0, text) : 0;
}
CHomonym* SetTranslationAt(CEngine* e, int16_t pos, const char* text) {
  return WordSetCodedTranslation(e, GetWordAt(e, pos), kFixedTextCode, 0, text);
}

int16_t WordSetClassTranslation(CEngine*, CWord* word, char cls, int16_t code, int16_t form, const char* text) {
  return word != nullptr && text != nullptr ? word->SetClassTranslation(cls, code, form, text) : 0;
}
void SetClassTranslationAt(CEngine* e, int16_t pos, char cls, const char* text) {
  WordSetClassTranslation(e, GetWordAt(e, pos), cls, kFixedTextCode, 0, text);
}

// --- Adding --------------------------------------------------------------------------------

int16_t WordAddCodedTranslation(CEngine*, CWord* word, int16_t code, int16_t form, const char* text,
                                int16_t atEnd) {
  return word != nullptr && text != nullptr ? word->AddTranslationToAll(code, form, text, atEnd) : 0;
}
int16_t AddCodedTranslationAt(CEngine* e, int16_t pos, int16_t code, int16_t form, const char* text,
                              int16_t atEnd) {
  return WordAddCodedTranslation(e, GetWordAt(e, pos), code, form, text, atEnd);
}
int16_t AddCodedTranslationAtAlt(CEngine* e, int16_t pos, int16_t alt, int16_t code, int16_t form,
                                 const char* text, int16_t atEnd) {
  return WordAddCodedTranslation(e, GetWordAtAlt(e, pos, alt), code, form, text, atEnd);
}
int16_t WordAddTranslation(CEngine* e, CWord* word, const char* text, int16_t atEnd) {
  return WordAddCodedTranslation(e, word, kFixedTextCode, 0, text, atEnd);
}
int16_t AddTranslationAt(CEngine* e, int16_t pos, const char* text, int16_t atEnd) {
  return WordAddCodedTranslation(e, GetWordAt(e, pos), kFixedTextCode, 0, text, atEnd);
}

int16_t WordAddCodedTranslationToHomonym(CEngine*, CWord* word, int16_t j, int16_t code, int16_t form,
                                         const char* text, int16_t atEnd) {
  // j may equal the reading count, because the method then appends a reading: with two readings, 0
  // to 2 pass and 3 is refused with 0.
  if (word == nullptr || text == nullptr || j < 0 || j > ReadingCount(word)) return 0;
  return word->AddTranslation(j, code, form, text, atEnd);
}
void AddCodedTranslationToHomonymAt(CEngine* e, int16_t pos, int16_t j, int16_t code, int16_t form,
                                    const char* text, int16_t atEnd) {
  WordAddCodedTranslationToHomonym(e, GetWordAt(e, pos), j, code, form, text, atEnd);
}
int16_t WordAddTranslationToHomonym(CEngine* e, CWord* word, int16_t j, const char* text, int16_t atEnd) {
  return WordAddCodedTranslationToHomonym(e, word, j, kFixedTextCode, 0, text, atEnd);
}
void AddTranslationToHomonymAt(CEngine* e, int16_t pos, int16_t j, const char* text, int16_t atEnd) {
  WordAddCodedTranslationToHomonym(e, GetWordAt(e, pos), j, kFixedTextCode, 0, text, atEnd);
}

int16_t WordRemoveFixedTranslation(CEngine*, CWord* word, const char* text, int16_t last) {
  return word != nullptr && text != nullptr ? word->RemoveFixedTranslation(kFixedTextCode, text, last) : 0;
}

// --- Special setters and builders ------------------------------------------------------------

void SetTranslationWhereShortCodeParenAt(CEngine* e, int16_t pos, int16_t code, int16_t form, const char* text) {
  if (text == nullptr) return;
  ForEachReading(GetWordAt(e, pos), [&](CHomonym* h) {
    const TranslationVariant* first = h->GetAt(0);  // a reading without translations stays
    if (EqualStrings(h->shortCode, ")") && first != nullptr && IsVerbParadigm(first->code)) {
      h->SetSingleTranslation(code, form, text);
      // One translation is left, so both indexes must name slot 0; a value kept from a longer
      // list, such as 2, would point past it.
      h->firstIndex = 0;
      h->lastIndex = 0;
    }
  });
}

void PrefixTranslationSeparatedAt(CEngine* e, int16_t pos, int16_t j, const char* text) {
  CHomonym* h = HomonymOf(GetWordAt(e, pos), j);
  if (h == nullptr || text == nullptr || IsPlaceholderText(text)) return;
  // The two bytes beyond the copy limit are for the separator and the terminator written after the
  // text.
  char prepared[kPreparedTextMax + 2];
  CopyString(text, prepared, kPreparedTextMax);
  size_t length = std::strlen(prepared);
  // "of@" becomes "of". The length is lowered in the same statement because the separator is later
  // written at prepared[length]; a stale length would leave the separator behind the new
  // terminator, where it would be lost.
  if (length > 1 && prepared[length - 1] == '@') prepared[--length] = '\0';
  TranslationVariant* first = h->GetAt(0);
  if (first == nullptr) {
    // With no translation to stand in front of, the text goes in alone, without a separator.
    h->Append(NewTranslationVariant(prepared, kFixedTextCode, 0));
    return;
  }
  // The separator replaces the terminator, so a new one must follow before the texts are joined:
  // "of" before "house" gives "of", the byte 0x01, "house".
  prepared[length] = kPrefixSeparator;
  prepared[length + 1] = '\0';
  ConcatStrings(prepared, first->text, first->text, kVariantTextMax);
}

void WordBuildTranslationForms(CEngine* e, CWord* word) {
  ForEachReading(word, [&](CHomonym* h) {
    for (int t = 0; t < h->Count(); ++t) {
      TranslationVariant* v = h->GetAt(t);
      // Fixed texts are final. As each built translation becomes fixed below, a second run over
      // the same word changes nothing.
      if (v->code == kFixedTextCode) continue;
      char form[kFormBufferSize] = {};
      // The form is built in a separate buffer because text, code and form are all inputs of the
      // build. Code and form are reset only afterwards; resetting them earlier would lose which
      // form was asked for.
      BuildWordForm(e, v->text, v->code, v->form, form, 0);
      CopyString(form, v->text, kVariantTextMax);
      v->code = kFixedTextCode;
      v->form = 0;
    }
  });
}

void BuildTranslationFormsAt(CEngine* e, int16_t pos) {
  // The slot is looked up only when the engine has no word list. With a word list, or when no slot
  // is found, the single word from GetWordAt is built instead.
  CWordSlot* slot = e != nullptr && e->wordList == nullptr ? GetSlotAt(e, pos) : nullptr;
  if (slot == nullptr) return WordBuildTranslationForms(e, GetWordAt(e, pos));
  for (int i = 0; i < slot->Count(); ++i) WordBuildTranslationForms(e, slot->GetAt(i));
}

int16_t HomonymsSameTranslations(CEngine*, CHomonym* h1, CHomonym* h2, int16_t compareShortCodes) {
  // Equal counts let one index serve both readings in the loop below. Two readings without
  // translations count as the same; a missing reading matches nothing.
  if (h1 == nullptr || h2 == nullptr || h1->Count() != h2->Count()) return 0;
  if (compareShortCodes && !EqualStrings(h1->shortCode, h2->shortCode)) return 0;
  for (int t = 0; t < h1->Count(); ++t) {
    const TranslationVariant* a = h1->GetAt(t);
    const TranslationVariant* b = h2->GetAt(t);
    if (a->code != b->code || a->form != b->form || !EqualStrings(a->text, b->text)) return 0;
  }
  return 1;
}

}  // namespace es_en
