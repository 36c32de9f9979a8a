// Operations on the engine's word list during the lexical stage: look-up
// results put in at a word position, neighbouring words joined and merged,
// inflected translations fixed, and the export into the word records.
//
// Word positions are 1-based. Records passed by value are the caller's
// copies; their part texts go with them. Texts are engine text (code page
// 850) and are cut at 127 characters.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;
class CWordList;
struct WordRecord;

// The engine has a word list and 1 <= i <= its count.
bool IsWordListIndex(CEngine* engine, int i);

// A token from the record (with the engine's case letter at code position 30
// and the '-' or '/' origin mark at position 28) appended at count + 1 or
// replacing the word at a position inside the list. 0 without a list, for a
// position outside 1 .. count + 1 or when no token can be made; the list is
// then unchanged.
int16_t AddWordFromLookup(CEngine* engine, const DictEntryRecord& record, int16_t position);
int16_t AddWordFromLookupAt(CEngine* engine, const DictEntryRecord& record, int16_t position,
                            int16_t endPosition);
// As AddWordFromLookup for a phrase: `record` holds the entry of the text
// before the phrase's last part, `phrase` the entry of the whole phrase.
int16_t AddPhraseFromLookup(CEngine* engine, DictEntryRecord record, const LookupRecord& phrase,
                            int16_t position);

// Joins neighbouring words a and b (a before b) into c, which is a or b:
// every reading of a combined with every reading of b. Removing the other
// word is the caller's business. 0 for bad indexes.
int16_t JoinWords(CEngine* engine, int16_t a, int16_t b, int16_t c);
// Glues b's first translation to a's last one without a blank and appends
// b's further variants and readings to a; b stays as it was.
int16_t MergeWordInto(CEngine* engine, int16_t a, int16_t b);
// Every inflectable translation of word i becomes fixed text.
void FixWordTranslations(CEngine* engine, int16_t i);

// Code, translation and the three arrays of `entry` into `record` (its end
// position and source word stay).
void CopyEntryReadings(WordRecord* record, const DictEntryRecord& entry);
// The same from word i; 0 when i is no word.
int16_t TokenToWordRecord(CEngine* engine, int16_t i, WordRecord* record);
// Exports at most 249 words into the list's word records, marks the record
// after the last word with a NUL first code byte and answers the count.
int16_t FillWordRecords(CWordList* list, int16_t* count);

}  // namespace en_es
