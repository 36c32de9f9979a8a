// The building blocks of the proper-name pass: the tests that make a token a
// name word (capital initial, no digits, not mixed case, Roman numerals,
// particles), the joining of tokens into one name token, initials, Slavic
// surnames, the case marks carried into a name's translation, the engine's
// cache of translated names and the (empty) transliteration hooks.
//
// Tokens are 1-based positions of the engine's word list; code positions are
// 1-based.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/tokens.h"

namespace en_es {

class CEngine;

// Code places of the name rules.
inline constexpr int kNameMarkPosition = 6;       // 0x1C: a name word
inline constexpr int kNameExtendedPosition = 1222;  // '1': a sixth variant allowed
inline constexpr int kNameTranslatedPosition = 1295;  // 'r': carries a name translation
inline constexpr char kNameMark = '\x1C';
// The code head of a joined or recognised name.
inline constexpr char kNameCodeHead[] = "n00ec0p0g";

// ---- Name-word tests -----------------------------------------------------------
// Every character is one of I, V, X, L, except for "ill", "IL" and their cases.
bool IsRomanNumeralText(const char* text);
bool IsRomanNumeralToken(CEngine* engine, int16_t i);
// As the token test, but no single letter i, x, v or l in either case.
bool IsRomanNumeralWord(CEngine* engine, int16_t i);
// A later letter differs in case from the second; "Mc", "Mac" and an
// apostrophe after the first letter ("O'Brien") are allowed.
bool IsMixedCaseWord(CEngine* engine, const char* text);
bool IsDigitChar(char ch);
// Position 1222 is '1'.
bool IsExtendedNameWord(CEngine* engine, int16_t i);
bool EqualsIgnoringCase(CEngine* engine, const char* a, const char* b);
// "von", "de", "du" or "al" when the text is one of them, else null.
const char* GetNameParticle(const char* text);
// Position 6 0x1C, or a dictionary proper noun ('n', 7 'p', 9 'g').
bool IsNameMarked(CEngine* engine, int16_t i);
bool IsDictionaryProperNoun(CEngine* engine, int16_t i);
// A capitalised unlisted (or '&') word of more than one letter, without digits
// or operators and not mixed case; or a name-marked one.
bool IsNameWord(CEngine* engine, int16_t i);
// Category '0' and subclass '0': a word the dictionary does not hold.
bool IsUnlistedWord(CEngine* engine, int16_t i);
// The text without a final "'s" (out holds 128); its Roman numeral test.
bool StripPossessiveAndTestRoman(CEngine* engine, int16_t i, const char* text, char* out);
// The texts of token i's first homonym, blank-separated (out holds 1025).
void JoinTokenTranslations(CEngine* engine, int16_t i, char* out);
// Name-marked tokens from i on.
int16_t CountNameNouns(CEngine* engine, int16_t i);

// ---- Joins -------------------------------------------------------------------------
// Tokens a .. a+n-1 into one name token at a.
void JoinProperName(CEngine* engine, int16_t a, int16_t n);
// JoinProperName when every token of the run is a name word.
bool TryJoinProperName(CEngine* engine, int16_t a, int16_t n);
// Tokens a .. a+n-1 keep their written texts as one token at a.
void KeepNameWordsAsWritten(CEngine* engine, int16_t a, int16_t n);
// A Slavic surname ("-ov", "-ova", "-ko") keeps its written text.
void TranslateSurname(CEngine* engine, int16_t i);
// An initial, its full stop and a capitalised word after name token i.
bool JoinInitialAndName(CEngine* engine, int16_t i);
// The capitals of token i carried into its translations.
void ApplyNameCase(CEngine* engine, int16_t i);
// The start-of-sentence mark on the token at the cursor.
void MarkNameAtSentenceStart(CEngine* engine);
// The whole token i is joined into token a: readings, names fields, span.
void JoinNameToken(CEngine* engine, int16_t a, int16_t i);
// The first 19 code letters "n00ec0p0g" and blanks, position 6 0x1C.
void SetNameCode(CEngine* engine, int16_t i);

// ---- The name cache -------------------------------------------------------------
void AddToNameCache(CEngine* engine, const char* name, const char* text, int16_t paradigm, int16_t form);
// text holds 1025.
bool FindInNameCache(CEngine* engine, const char* name, char* text, int16_t* paradigm, int16_t* form);
void ClearNameCache(CEngine* engine);

// ---- The dictionary check of a name (the derived-forms file) ---------------------
// The record takes the name; a name the dictionary holds in neither case of
// its first letter goes to the cache.
void CheckProperNameInDictionary(CEngine* engine, const char* name, int16_t ignored, TranslationVariant* record);

// ---- Transliteration hooks: they mark where a transliteration would act ----------
const char* NameHookStub(const char* text);
const char* SmartNamesHook(CEngine* engine, const char* text);
void TransliterationHook(CEngine* engine, TranslationVariant* variant);
void NameKindHook(CEngine* engine, int32_t* kind);

}  // namespace en_es
