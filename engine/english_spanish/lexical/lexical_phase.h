// The first lexical phase of the English-to-Spanish engine: one window of
// English text becomes the engine's word list, one token per piece (a
// dictionary expression is one token), each with its reading, its case
// letter at code position 30 and its origin mark at position 28.
//
// Everything works on the engine's lexical fields: the window text and
// length, the scan position (scanPos, on the blank after the piece just
// scanned), the current word index (currentWord), the piece being analysed
// (currentText, lower-cased on most paths), the piece as written (tokenText,
// copied into each stored token), the current entry and look-up records, the
// found flag, match length, match end and the dictionary of the match.
// Engine text is code page 850; positions and lengths are 16-bit.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/reserved_entry.h"

namespace en_es {

class CEngine;

// At most this many pieces are analysed in one window; the rest goes back to
// the window cutter as carried text.
inline constexpr int kMaxPiecesPerWindow = 246;

// Fills the engine's word list (made by the driver) with the tokens of the
// current window and sets the sentence-start case letter (sentenceCase). A
// window of length 0 gives an empty list. Called once per window.
void AnalyseLexically(CEngine* engine);

// 1 when word k's grammar code is an ordinary reading, 0 when it is
// name-like. Reads the token while the word list exists, else the record.
int16_t IsCommonWordAt(CEngine* engine, int16_t k);

// A token of this category ends a sentence: '.', '!', '?', the inverted
// marks and the special-character category 0xE9.
bool IsSentenceEndCategory(char category);
// Token i (of the word list) ends a sentence by its category or holds "..".
bool TokenEndsSentence(CEngine* engine, int16_t i);

// ---- Services the phase calls that other rules of the stage own -----------

int16_t SkipBlanks(CEngine* engine, int16_t position);
void ScanNextWord(CEngine* engine, char* word, char* kind, int16_t* length, int16_t* position);
void ResetCurrentToken(CEngine* engine, const char* word);
void StoreRecognisedSpan(CEngine* engine, int16_t length, DictEntryRecord* record);
void ExpandAmpersand(CEngine* engine, char* word, char* kind, int16_t* length);
int16_t SplitWordAtPeriod(CEngine* engine, char* word);
int16_t LookUpCurrentWord(CEngine* engine, char* key);
int16_t JoinBracketedPlural(CEngine* engine);
void MarkNumericPossessive(CEngine* engine, int16_t length, char* word);
bool AnalyseSlashWord(CEngine* engine);
int AnalyseHyphenatedWord(CEngine* engine);
int16_t LookUpDictionaryAtPosition(CEngine* engine, char* word, int16_t mode);
void StoreUnknownWord(CEngine* engine, const char* word);
bool AnalysePrefixedWord(CEngine* engine, char* word, DictEntryRecord* entry);
int AcceptPhraseMatch(CEngine* engine, int16_t* length, LookupRecord* record);
int RecodePrsForm(CEngine* engine, char kind, const char* text);

}  // namespace en_es
