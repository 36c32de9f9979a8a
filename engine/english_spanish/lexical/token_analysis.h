// Token analysis at the text position: single letters and initials, letter
// designators after a noun (World War I), dictionary expressions over
// several pieces, and the dot after an abbreviation.
//
// Records passed by value are the callee's copies.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

// Depth bound of LookUpTokenWithExpressions' self-calls.
inline constexpr int kMaxExpressionDepth = 8;

// Start of a window: positions, current word index and quote toggle 0, the
// all-capitals flag, the token marks reset.
void ResetSentenceScan(CEngine* engine);
// Before each piece: case letter and marks cleared.
void ResetTokenizer(CEngine* engine);
// 1 when a single letter (or "'s") was stored as a label or an initial.
int16_t AnalyseSingleLetterToken(CEngine* engine, int16_t length);
// 1 when the letter token i was merged into the noun before it (the caller
// steps its index back), else 0; "I" may become a Roman numeral.
int16_t AttachLetterDesignator(CEngine* engine, int16_t i);
// Stores the expression of record at *index (the current word index).
void LookUpTokenWithExpressions(CEngine* engine, LookupRecord record, int16_t* index);
// Stores record at *index, then the plural/possessive re-coding.
void AddTokenFromLookup(CEngine* engine, DictEntryRecord record, int16_t* index);
// An abbreviation ('*' at position 3) before a dot takes the dot, or loses
// its own '.' before '#' when the dot ends the text.
void ApplyAbbreviationDot(CEngine* engine, DictEntryRecord* record);
void ApplyAbbreviationDotToLookupRecord(CEngine* engine, LookupRecord* record);

}  // namespace en_es
