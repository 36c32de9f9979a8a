// Word primitives: joining words, and the translation-form operations (English
// form of verb-paradigm translations, paradigm searches, quote splitting).
// Conventions: word_access.h. No operation but MergeHomonymsInto deletes the
// word whose readings went into another; the caller removes it. Joined short
// codes are cut at 10 characters, lemmas and texts at 127.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

// The mark characters that SplitQuotesFromTranslation moves before the opener:
// 66 bytes and a NUL.
extern const char g_leadingMarkChars[67];

// Combines every reading of the word at first with every reading of the word
// at second into the target (first; any other target means second); the
// first word's translations come first. The texts are joined with a blank.
void JoinWords(CEngine* engine, int16_t first, int16_t second, int16_t target);
// Word list only: readings with equal short codes are merged pairwise, the
// rest joined (JoinWords).
void MergeWordPair(CEngine* engine, int16_t first, int16_t second, int16_t target);
// Word list only: copies of the other word's readings go to the target (a or
// b), and the other word is removed.
void MergeHomonymsInto(CEngine* engine, int16_t a, int16_t b, int16_t target);
// 1 when the readings of first..last combined hold at most 48 translations and
// 1023 characters.
int16_t FitsCombinedTranslations(CEngine* engine, int16_t first, int16_t last);

// The last blank-separated word of the reading's last translation; "" when the
// reading has none.
const char* GetLastTranslationWord(CEngine* engine, int16_t pos, int16_t homonym);
// An opening quote or bracket at the start of the first translation becomes
// fixed-text translations around it; the enclosure mark becomes '0'.
void SplitQuotesFromTranslation(CEngine* engine, int16_t pos);

// Form setters: only verb-paradigm translations change. SetTranslationForm's
// answer is 0 when the form text built for it ends with '&', else 1.
void SetWordForm(CEngine* engine, int16_t pos, int16_t form);
int16_t SetHomonymForm(CEngine* engine, int16_t pos, int16_t homonym, int16_t form);
int16_t SetVerbForm(CEngine* engine, int16_t pos, int16_t form);
int16_t SetTranslationForm(CEngine* engine, int16_t pos, int16_t homonym, int16_t translation, int16_t form);
void SetWordObjectForm(CEngine* engine, CWord* word, int16_t form);
int16_t SetHomonymObjectForm(CEngine* engine, CWord* word, int16_t homonym, int16_t form);
int16_t SetVerbObjectForm(CEngine* engine, CWord* word, int16_t form);
int16_t SetVerbHomonymForm(CEngine* engine, CWord* word, int16_t homonym, int16_t form);
int16_t SetObjectTranslationForm(CEngine* engine, CWord* word, int16_t homonym, int16_t translation, int16_t form);
// The new form of a translation from its old form: the flag range above 1000
// or 2000 of the old form is kept.
int16_t CombineFormFlags(int16_t oldForm, int16_t form);

// Searches: the first noun-paradigm (verb-paradigm) translation, else the last
// translation examined; null when none was examined.
TranslationVariant* FindTranslationInFirstRange(CEngine* engine, int16_t pos);
TranslationVariant* FindObjectTranslationInFirstRange(CEngine* engine, CWord* word);
TranslationVariant* FindHomonymTranslationInFirstRange(CEngine* engine, CWord* word, int16_t homonym);
// A negative homonym searches all readings.
TranslationVariant* FindVerbTranslation(CEngine* engine, CWord* word, int16_t homonym);
// Every reading with a verb-paradigm translation gets the translation once.
void AddTranslationToVerbHomonyms(CEngine* engine, CWord* word, int16_t code, int16_t form, const char* text,
                                  int16_t atEnd);

}  // namespace es_en
