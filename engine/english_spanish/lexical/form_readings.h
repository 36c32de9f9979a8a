// The readings of inflected English forms: which forms of an entry's noun,
// adjective and verb paradigms a written word is, each reading re-coded for
// its form with the translation groups that suit it, and their merge into one
// entry under a combined class key.
//
// The English paradigms come from the paradigm header (bases 1-3, counts 7-9)
// and the form texts of GetDictionaryText: "&" is a missing form, an empty
// text an empty ending. An entry names its paradigm per class in the class's
// long block, counted back from its end: 13th letter 60 + paradigm, 14th
// 60 + ending length, 15th the class letter, 16th (expressions) 60 + the
// inflected word's number. Records are the caller's; outputs are written only
// for the classes whose bits come back.
#pragma once

#include <cstdint>
#include <string>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

namespace en_es {

class CEngine;

// Mask bits.
inline constexpr uint32_t kNounForms = 0x18003;
inline constexpr uint32_t kAdjectiveForms = 0x3C;
inline constexpr uint32_t kVerbForms = 0x3C3FC0;
inline constexpr uint32_t kNoWordWritten = 0x4000;
inline constexpr uint32_t kSingularPossessive = 0x8000;
inline constexpr uint32_t kPluralPossessive = 0x10000;
inline constexpr uint32_t kNounAsPlural = 0x80000000u;

// The forms of the three paradigms (0 = none) that the word is, compared from
// each class's stem length on.
uint32_t FormMatchMask(CEngine* engine, const char* word, int16_t nounStem, int16_t adjectiveStem,
                       int16_t verbStem, int16_t nounParadigm, int16_t adjectiveParadigm, int16_t verbParadigm);
// Whether the written word begins with the first `stem` letters of the base
// word, case aside: a paradigm's endings follow that stem only.
bool WrittenStemMatches(CEngine* engine, const char* written, const char* base, int16_t stem);
// The AND mask of the verb conjugation letter (long-block letter 110).
uint32_t ConjugationMask(char letter, bool expressionWord);

int SplitEntryReadings(CEngine* engine, const DictEntryRecord* entry, const char* written, int16_t writtenLength,
                       DictEntryRecord* noun, DictEntryRecord* adjective, DictEntryRecord* verb,
                       DictEntryRecord* other);
int SplitExpressionReadings(CEngine* engine, const char* key, const LookupRecord* phrase, const char* word,
                            int16_t writtenLength, const char* written, int16_t* matchEnd, LookupRecord* noun,
                            LookupRecord* adjective, LookupRecord* verb, LookupRecord* other);
int BuildFormReadings(CEngine* engine, const DictEntryRecord* entry, DictEntryRecord* noun,
                      DictEntryRecord* adjective, DictEntryRecord* verb, uint32_t mask, int flags);
void CopyFormFeatures(CEngine* engine, char* code, uint32_t mask);
// The headword without the blanks it is padded with to 127 letters (they go
// eight at a time).
std::string TrimmedHeadword(const char* text);
void FilterEntryCodes(CEngine* engine, const char* written, const DictEntryRecord* noun,
                      const DictEntryRecord* adjective, const DictEntryRecord* verb, const DictEntryRecord* other,
                      DictEntryRecord* out);
void MergeExpressionReadings(CEngine* engine, const char* word, const LookupRecord* noun,
                             const LookupRecord* adjective, const LookupRecord* verb, const LookupRecord* other,
                             LookupRecord* out);

// Makes the look-up read inflected forms through the functions above; the
// driver calls it once before the first look-up.
void InstallFormReadings();

// Kind 2: "parecid", "a" and "un" or "una" before every reading of token i;
// the token becomes an adjective. 0 when there is no token.
int DeriveLikeAdjective(CEngine* engine, int16_t i);

}  // namespace en_es
