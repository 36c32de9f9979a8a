// Word primitives: setting, adding and building translations. The word-level
// work is done by the CWord methods (words.h); "fixed" means code 32000 and
// form 0. Conventions: word_access.h. Texts longer than a TranslationVariant
// holds are cut to its capacity.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

inline constexpr int kSymbolCharCount = 69;
// The fixed symbol set, 69 bytes (0x2A appears twice) and a NUL, so that it
// also serves as a character set of the C-string searches.
extern const char g_symbolChars[kSymbolCharCount + 1];

// The word keeps only its first reading with the one translation.
void SetCodedTranslationAt(CEngine* engine, int16_t pos, int16_t code, int16_t form, const char* text);
CHomonym* WordSetCodedTranslation(CEngine* engine, CWord* word, int16_t code, int16_t form, const char* text);
// The same with a fixed translation; the first reading / the method's answer.
CHomonym* SetTranslationAt(CEngine* engine, int16_t pos, const char* text);
int16_t WordSetTranslation(CEngine* engine, CWord* word, const char* text);
// The first reading of class cls gets the single translation; later readings
// of the class are deleted.
void SetClassTranslationAt(CEngine* engine, int16_t pos, char cls, const char* text);
int16_t WordSetClassTranslation(CEngine* engine, CWord* word, char cls, int16_t code, int16_t form,
                                const char* text);
// Adds the translation to every reading, in front (atEnd 0) or at the end.
int16_t AddCodedTranslationAt(CEngine* engine, int16_t pos, int16_t code, int16_t form, const char* text,
                              int16_t atEnd);
int16_t WordAddCodedTranslation(CEngine* engine, CWord* word, int16_t code, int16_t form, const char* text,
                                int16_t atEnd);
int16_t AddCodedTranslationAtAlt(CEngine* engine, int16_t pos, int16_t alt, int16_t code, int16_t form,
                                 const char* text, int16_t atEnd);
int16_t AddTranslationAt(CEngine* engine, int16_t pos, const char* text, int16_t atEnd);
int16_t WordAddTranslation(CEngine* engine, CWord* word, const char* text, int16_t atEnd);
// Adds the translation to reading j; j equal to the count first appends a copy
// of the first reading without translations.
void AddCodedTranslationToHomonymAt(CEngine* engine, int16_t pos, int16_t j, int16_t code, int16_t form,
                                    const char* text, int16_t atEnd);
int16_t WordAddCodedTranslationToHomonym(CEngine* engine, CWord* word, int16_t j, int16_t code, int16_t form,
                                         const char* text, int16_t atEnd);
void AddTranslationToHomonymAt(CEngine* engine, int16_t pos, int16_t j, const char* text, int16_t atEnd);
int16_t WordAddTranslationToHomonym(CEngine* engine, CWord* word, int16_t j, const char* text, int16_t atEnd);
// In every reading with more than one translation, deletes the first (the last
// when last is 1) when it is the fixed translation text.
int16_t WordRemoveFixedTranslation(CEngine* engine, CWord* word, const char* text, int16_t last);

// Readings whose short code is exactly ")" and whose first translation is
// verb-coded get the single translation (text, code, form).
void SetTranslationWhereShortCodeParenAt(CEngine* engine, int16_t pos, int16_t code, int16_t form,
                                         const char* text);
// Puts text and the byte 0x01 in front of reading j's first translation (a
// fixed translation when it has none). "@" does nothing; a trailing '@' of a
// longer text is cut.
void PrefixTranslationSeparatedAt(CEngine* engine, int16_t pos, int16_t j, const char* text);
// Every coded translation becomes the fixed text of its English word form.
// Word list: the word; sentence: every alternative of the slot.
void BuildTranslationFormsAt(CEngine* engine, int16_t pos);
void WordBuildTranslationForms(CEngine* engine, CWord* word);
// 1 when the readings hold the same translations (code, form, text, in order)
// and, when compareShortCodes is non-zero, the same short code.
int16_t HomonymsSameTranslations(CEngine* engine, CHomonym* h1, CHomonym* h2, int16_t compareShortCodes);

}  // namespace es_en
