// Proper names of the Spanish text: the names-table look-up over the window's
// word list, name readings, multi-word table units, the title patterns, and
// the rule search that joins chains of name words into one word.
//
// Conventions: engine text, code page 850. The look-up lowers the text of a
// word it finds and keeps the capital in the case mark ('L' capitalised, 'C'
// capitals), so every test of a capital here reads the text with its case
// restored (GetCasedTextAt); names translate to that text. Positions
// are 1-based word-list positions while the word list exists; MakeNameReading
// also takes a 0-based sentence position (the slot's current alternative).
// Nothing is reported: invalid positions make the accessors answer 0 and the
// rules skip.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
struct TranslationVariant;

// nameFlags bits of a word.
inline constexpr int32_t kNameInMultiWordMatch = 0x01;
inline constexpr int32_t kNameCaseDiffers = 0x02;
inline constexpr int32_t kNameInTable = 0x04;
inline constexpr int32_t kNameHead = 0x08;
inline constexpr int32_t kNameLastOfMatch = 0x20;
inline constexpr int32_t kNameJoinReadings = 0x80;
inline constexpr int32_t kNameOwnText = 0x100;
inline constexpr int32_t kNameLeaveOut = 0x200;
inline constexpr int32_t kNameLookedUp = static_cast<int32_t>(0x80000000u);

// nameProps word 1 (class bits) and word 2 (gender bits).
inline constexpr int32_t kNameSurname = 0x01;
inline constexpr int32_t kNameGiven = 0x02;
inline constexpr int32_t kNameThirdKind = 0x04;
inline constexpr int32_t kNameKinds = 0x07;
inline constexpr int32_t kNameParticle = 0x08;
inline constexpr int32_t kNameConjunction = 0x10;
inline constexpr int32_t kNameUnit = 0x20;
inline constexpr int32_t kNameUnitOwnWords = 0x40;
inline constexpr int32_t kNameMasculine = 0x01;
inline constexpr int32_t kNameFeminine = 0x02;

// The four steps before the rule search; each works only when the word
// cursor (CEngine::wordCount) is 1.
void LookUpNameRuns(CEngine* engine);
void GiveTableNameReadings(CEngine* engine);
void JoinTableNameUnits(CEngine* engine);
void ApplyTitleRules(CEngine* engine);

// The word becomes one proper-noun reading whose only translation is its own
// text (with its letter case), code GetNameParadigm, form 1.
void MakeNameReading(CEngine* engine, int16_t position);
// Writes the table-name grammar code (gender from nameProps word 2) into every
// reading; translations stay. 1 when written, 0 for an empty text.
int16_t MakeTableNameCode(CEngine* engine, int16_t position);
// Noun-range start + 20 for "don", else + 21.
int16_t GetNameParadigm(CEngine* engine, int16_t position);
// Rewrites `text` (a translation text, at most 86 characters) in place with
// the letter case of the word at the position.
void CopyWordCase(CEngine* engine, int16_t position, char* text);
// GetCaseClass (text, mode) itself is the core's: engine_utils.h.

int32_t GetNameFlagsAt(CEngine* engine, int16_t position);
int32_t GetNameClassBitsAt(CEngine* engine, int16_t position);
int32_t GetNameGenderBitsAt(CEngine* engine, int16_t position);

// Empty hooks of this engine.
CEngine* EmptyNameHook(CEngine* engine);
CEngine* AfterNameReadingHook(CEngine* engine, int16_t position);
CEngine* NameRenderHook(CEngine* engine, TranslationVariant* variant);

// The word's text with its capitals restored from the case mark; out holds
// 128 bytes. Empty for an invalid position.
void GetCasedTextAt(CEngine* engine, int16_t position, char* out);
// The word's text begins with an upper-case letter (case mark, or the text).
bool BeginsWithCapitalAt(CEngine* engine, int16_t position);

// Entry point of the lexical phase (once per window, at word 1): the four
// steps, then the rule search from every start position. Answers 0.
int16_t ApplyProperNameRules(CEngine* engine);

// Tests of the rule search.
bool IsGivenNameAt(CEngine* engine, int16_t position);
bool IsSurnameAt(CEngine* engine, int16_t position);
bool HasInitialCapitalAt(CEngine* engine, int16_t position);
bool IsRomanNumeralWord(CEngine* engine, const char* text);

}  // namespace es_en
