// The engine's road to the dictionary database: look-ups of a word or of the
// phrase that begins at it, into the engine's flat records.
//
// Texts are engine text (code page 850). The database's numbering of
// dictionaries, its found values above 1 and its window marks are its own; the
// look-up only passes and tests them. A database failure leaves the records as
// they were (the entry's dictionary number aside) and counts as not found;
// nothing is reported or thrown.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;

// Looks `key` (the token, usually followed by the rest of its text) up and
// fills the word record and, when a phrase beginning at the token matched, the
// phrase record (its headword is the continuation beyond the token).
//   matchLength: out, length of the matched continuation (0 for the token alone);
//   found: out, 0 nothing, 1 found;
//   dictNumber: in, where the search starts; out, the dictionary that answered
//     (below 0 when no further entry exists); answeredNumber gets the same;
//   mode: bit 0 (1) single-word query without the phrase window, bit 1 (2) the
//     alternate query;
//   lookupFlags, resultIndex: handed to the database; null stands for a local 0.
// An empty key or one that begins with a blank answers found 0 and match
// length 0 and touches nothing else.
void LookUpEntry(CEngine* engine, const char* key, DictEntryRecord* entry, LookupRecord* phrase,
                 int16_t* matchLength, int16_t* found, int16_t* dictNumber,
                 int16_t* answeredNumber, int32_t mode, int32_t* lookupFlags,
                 int32_t* resultIndex);

// When the database knows that a key beginning with the token `token` heads
// no entry of the dictionaries a look-up from *dictNumber asks, the records,
// the engine's window and the outputs are left as LookUpEntry with mode 0
// leaves them for such a key, without asking for it, and true is answered;
// else false and nothing is written (also for a token with a brace). The
// caller's key must hold no brace and go on after the token with a blank or
// end there. windowClear: the caller knows that no slot of the engine's window
// has a mark or a second text (they are not cleared again).
bool LookUpFindsNothing(CEngine* engine, const char* token, DictEntryRecord* entry,
                        int16_t* matchLength, int16_t* found, int16_t* dictNumber,
                        int16_t* answeredNumber, int32_t* lookupFlags, int32_t* resultIndex,
                        bool windowClear);

// LookUpEntry with mode 0 over the caller's window and its word count (all
// outputs wanted): the engine's window and word count stay as they are.
void LookUpEntryInWindow(CEngine* engine, PhraseWord* window, int16_t* windowCount, const char* key,
                         DictEntryRecord* entry, LookupRecord* phrase, int16_t* matchLength, int16_t* found,
                         int16_t* dictNumber, int16_t* answeredNumber);

// LookUpEntry with mode 2 (alternate); `unused` is not read.
void LookUpAlternate(CEngine* engine, const char* key, DictEntryRecord* entry,
                     LookupRecord* phrase, int16_t* matchLength, int16_t* found,
                     int16_t* dictNumber, int16_t* unused, int32_t* lookupFlags,
                     int32_t* resultIndex);

// Matches the phrase window (its first word is the key) and lets
// InsertPhraseAsWord insert each match over two or more words, in the
// database's order, until one is inserted: 1 then (and *needed := 0), else 0.
// needed: leading window words a match must cover (0: no demand); wordCount:
// window words given; position and position2 go to InsertPhraseAsWord. The
// passes stop after kPhrasePassMax even when the database keeps answering.
int16_t LookUpPhrase(CEngine* engine, PhraseWord* window, int16_t* needed, int16_t wordCount,
                     int16_t position, int16_t position2, int32_t* lookupFlags);
inline constexpr int kPhrasePassMax = 100;

// The phrase headword made single-blanked in place and *matchLength its length
// (when *matchLength is not 0); a NUL at grammar-code index 28 becomes a blank.
// Nothing when found is 0.
void NormalizeMatchedText(DictEntryRecord* entry, char* phraseHeadword, int16_t* matchLength,
                          int found);

}  // namespace es_en
