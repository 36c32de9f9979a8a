// The whole-sentence steps of the proper-name pass: the words the names table
// holds, names of several words from it, their name translations, company
// names with a legal-form suffix and copyright lines.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Names fields of a token (flags bits below).
inline constexpr int32_t kNameInTable = 0x4;
inline constexpr int32_t kNameOfSeveralWords = 0x1;
inline constexpr int32_t kNameLastWord = 0x20;
inline constexpr int32_t kNameCaseDiffers = 0x2;
inline constexpr int32_t kNameRunHead = 0x8;
inline constexpr int32_t kNameScanned = int32_t(0x80000000u);
// Information bits: the words are joined into one token; they stay as written.
inline constexpr int32_t kNameInfoJoined = 0x20;
inline constexpr int32_t kNameInfoAsWritten = 0x40;
// Information bits of a person's name: a surname, a given name.
inline constexpr int32_t kNamePersonClasses = 0x1 | 0x2;

// The code head of a names-table name (25 letters).
inline constexpr char kNamesTableCode[] = "n00sc\x1Cp0g                ";
// The code head of a company name (25 letters).
inline constexpr char kCompanyCode[] = "n00ec0\xA3" "0g                ";

void MarkNamesTableWords(CEngine* engine);
void JoinNamesTableSequences(CEngine* engine);
void ApplyNamesTableTranslations(CEngine* engine);
void RecogniseCompanyNames(CEngine* engine, const char* code);
void JoinCompanyName(CEngine* engine, int16_t end, const char* code);
bool RecogniseCopyrightLine(CEngine* engine, int16_t start);
bool IsCopyrightSign(CEngine* engine, int16_t i);
bool IsCopyrightWord(CEngine* engine, int16_t i);

int32_t GetTokenNameFlags(CEngine* engine, int16_t i);
int32_t GetTokenNameInfo(CEngine* engine, int16_t i);
int32_t GetTokenNameKind(CEngine* engine, int16_t i);
// 157, 7 or 32000 minus the noun base, by the name kind of token i.
int16_t GetNameParadigmOffset(CEngine* engine, int16_t i);

}  // namespace en_es
