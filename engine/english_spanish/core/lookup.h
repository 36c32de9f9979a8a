// The dictionary look-up of English words and phrases.
//
// LookUpEntryText finds the text at the current position through the
// dictionary forms of its first word: the word itself, the base forms the
// ending tree gives, the -e forms of "bit", "hid", "slid" and the base of an
// auxiliary. It keeps the best single-word reading per class and the longest
// phrase; the entry record gets the word, the phrase record the phrase.
// MatchDictionaryExpression reads the expressions (entries with gaps, under
// the dictionary numbers from 10000) that start with a word and match the
// words that follow it in the phrase word slots.
//
// Texts are engine text (code page 850). Results are 16-bit: a status of 1
// found, 0 not found (the records are then as the caller gave them). The
// readings of inflected forms belong to the lexical stage, which installs
// them with SetFormReadingHooks; without them every entry is read as it is.
// Every loop over dictionaries and results is bounded and stops at the first
// failed query.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

inline constexpr int kLookupWordMax = 127;
inline constexpr int kLookupRestMax = 128;
inline constexpr int kLookupKeyMax = 255;
// No database holds more dictionaries or results of one key than this.
inline constexpr int kLookupDictionaryMax = 64;
inline constexpr int kLookupResultMax = 64;

// Look-up flags.
inline constexpr int kLookupPlain = 1;
inline constexpr int kLookupAlternate = 2;
inline constexpr int kLookupExpression = 8;

// Reading classes of the split.
inline constexpr int kReadingNoun = 1;
inline constexpr int kReadingAdjective = 2;
inline constexpr int kReadingVerb = 4;
inline constexpr int kReadingOther = 8;

// The readings of inflected forms, from the lexical stage.
struct FormReadingHooks {
  // Bits kReading*; the outputs of the bits set are written.
  int (*splitEntry)(CEngine* engine, const DictEntryRecord* entry, const char* written, int16_t writtenLength,
                    DictEntryRecord* noun, DictEntryRecord* adjective, DictEntryRecord* verb,
                    DictEntryRecord* other);
  int (*splitExpression)(CEngine* engine, const char* key, const LookupRecord* phrase, const char* word,
                         int16_t writtenLength, const char* written, int16_t* matchEnd, LookupRecord* noun,
                         LookupRecord* adjective, LookupRecord* verb, LookupRecord* other);
  // Absent readings are null.
  void (*filterEntryCodes)(CEngine* engine, const char* written, const DictEntryRecord* noun,
                           const DictEntryRecord* adjective, const DictEntryRecord* verb,
                           const DictEntryRecord* other, DictEntryRecord* out);
  void (*mergeExpression)(CEngine* engine, const char* word, const LookupRecord* noun, const LookupRecord* adjective,
                          const LookupRecord* verb, const LookupRecord* other, LookupRecord* out);
  void (*makeLiteral)(CEngine* engine, const char* text, DictEntryRecord* entry);
};
// Installs the hooks (process-wide; null members keep the plain readings).
void SetFormReadingHooks(const FormReadingHooks& hooks);
// The plain readings: every entry is one reading of class 8, kept as it is.
void ResetFormReadingHooks();

// A code of category 'v' whose subclass is not '0'.
bool IsFiniteVerbForm(const char* code);

// ---- Look-up -------------------------------------------------------------------
// dictNumber: in, the dictionary to start with (below 0 all); out, the one
// that gave the result, or as given when nothing was found. options go to
// the database; resultIndex (may be null) comes back 0.
int16_t LookUpEntry(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                    int16_t* matchLength, int16_t* status, int16_t* dictNumber, int16_t* usedDict, int32_t flags,
                    int32_t options, int32_t* resultIndex);
// The same with the options passed by address (null: none).
inline int16_t LookUpEntry(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                           int16_t* matchLength, int16_t* status, int16_t* dictNumber, int16_t* usedDict,
                           int32_t flags, int32_t* options, int32_t* resultIndex) {
  return LookUpEntry(engine, text, entry, phrase, matchLength, status, dictNumber, usedDict, flags,
                     options != nullptr ? *options : 0, resultIndex);
}
int16_t LookUpAlternate(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                        int16_t* matchLength, int16_t* status, int16_t* dictNumber, int16_t* unused,
                        int32_t options, int32_t* resultIndex);
int16_t LookUpEntryOrAlt(CEngine* engine, int alternate, const char* text, DictEntryRecord* entry,
                         LookupRecord* phrase, int16_t* matchLength, int16_t* status, int16_t* dictNumber,
                         int16_t* usedDict);
int16_t LookUpEntryText(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                        int16_t* matchLength, int16_t* status, int16_t* dictNumber, int16_t* usedDict,
                        int32_t flags, int32_t options, int32_t* resultIndex);
// One look-up of the text as it stands.
int16_t LookUpEntryCore(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                        int16_t* matchLength, int16_t* status, int16_t* dictNumber, int16_t* usedDict, int flags,
                        int32_t* options, int32_t* resultIndex);
void FixEntryCodePositions(CEngine* engine, DictEntryRecord* entry, LookupRecord* phrase, int16_t* matchLength,
                           int16_t status);

// ---- Dictionary expressions ------------------------------------------------------
// Expressions live under the dictionary numbers from 10000; the option bits
// ask the window search and, with kExpressionOnlyOption, expressions alone.
inline constexpr int16_t kExpressionDictionaries = 10000;
inline constexpr int32_t kExpressionWindowOption = 2;
inline constexpr int32_t kExpressionPlainOption = 0x10;
inline constexpr int32_t kExpressionOnlyOption = 0x20;
inline constexpr int kExpressionWordMax = 40;
inline constexpr int kExpressionTextMax = 250;

// One expression query over the phrase word slots: the word count covered
// goes back into *wordCount and the engine, both records take the answering
// dictionary number. 0, or non-zero when nothing was found.
int16_t ExpressionFetch(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                        int16_t* dictNumber, uint8_t* status, PhraseWordSlot* words, int16_t* wordCount,
                        int16_t count, int16_t* matchLength, int32_t* options, int32_t* resultIndex);
// The expression that starts with the word (the first slot's) and matches the
// following slots, read through the dictionary forms of the word as
// LookUpEntryText reads a text. In: *wordCount slots filled (the slots
// written back are these), *dictNumber from 10000 on. Out: status 1 with the expression's readings merged into
// `phrase`, *wordCount the slots it covers (their marks set), *dictNumber the
// answering dictionary; status 0 and match length 0 when none. A text with
// '{' is not looked up (dictionary number 0).
int16_t MatchDictionaryExpression(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                                  int32_t options, int16_t* status, int16_t* matchLength, PhraseWordSlot* words,
                                  int16_t* wordCount, int16_t* dictNumber);

// ---- Database paths -------------------------------------------------------------
// One query decoded into the two records: 0, or non-zero when the query
// failed or found nothing. status (may be null): the database's found byte.
int16_t FetchDictionaryEntry(CEngine* engine, const char* text, int alternate, DictEntryRecord* entry,
                             LookupRecord* phrase, int16_t* dictNumber, uint8_t* status, PhraseWordSlot* words,
                             int16_t* wordCount, int16_t count, int16_t* matchLength, int flags, int32_t* options,
                             int32_t* resultIndex);
// The two 3200-byte blocks of a query (word, phrase); 0 on success. A failed
// query leaves the blocks as they were; an answer without a phrase empties
// the phrase block's headword only.
int16_t FetchEntryBlocks(CEngine* engine, const char* text, int alternate, EntryBlock* word, EntryBlock* phrase,
                         int16_t* dictNumber, uint8_t* status, PhraseWordSlot* words, int16_t* wordCount,
                         int16_t count, int16_t* matchLength, int32_t* options, int32_t* resultIndex);
int16_t FetchAlternateEntry(CEngine* engine, const char* text, int alternate, EntryBlock* word, EntryBlock* phrase,
                            int16_t* dictNumber, uint8_t* status, PhraseWordSlot* words, int16_t* wordCount,
                            int16_t count, int16_t* matchLength, int32_t* options, int32_t* resultIndex);
// 0 when the entry was read into the block.
int16_t ReadEntryObject(IDictionaryEntry* entry, EntryBlock* block);
// Removes every 0x02 with the text before it, back to its group's start or
// the group's first TAB.
void RemoveFrontParts(char* translation);

}  // namespace en_es
