// The first steps of a token's road through the Spanish tokenizer: finding and
// classifying the next token of the window, the token's default record, case
// marks, punctuation words and enumeration labels, and the fixed points where
// a language module could act (empty in this engine).
//
// Conventions:
// - Engine text, code page 850. Token buffers hold 128 bytes (127 characters
//   and a NUL); every text written here is cut at its buffer, never overrun.
// - The state is the token state of the CEngine: `window`, `windowLength`,
//   `scanPos` (0-based), `wordCount` (1-based CWordList position of the word
//   being built), `tokenText`, `tokenLength`, `currentTokenClass` (the kind
//   letter), `tokenCaseMark`, `entryRecords[0]` (the record the next word is
//   built from), `matchCount`, `matchLength`, `insideQuote` (the quote parity).
// - Positions at or past `windowLength` read as blanks; a null window is an
//   empty one. Nothing here reports an error or throws.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/entry_records.h"

namespace es_en {

class CEngine;

// Token kinds that ScanToken leaves in `kind`.
inline constexpr char kKindNone = ' ';         // the scan started on a blank
inline constexpr char kKindWord = 'W';         // letters, word-inner marks after letters
inline constexpr char kKindNumber = 'H';       // digit or currency sign first
inline constexpr char kKindMixed = 'N';        // any other mixture
inline constexpr char kKindPunctuation = 'Z';  // a mark or a quote first
inline constexpr char kKindCut = '0';          // cut at the length limit
inline constexpr char kKindGraphic = 'G';      // set by the tokenizer, never by ScanToken

// Class letter of a graphic sign or an enumeration label; the sentence-start
// tests treat it like a sentence end.
inline constexpr char kGraphicSignClass = '\xE9';

// Longest token ScanToken keeps; a longer run is cut by an inserted blank.
inline constexpr int kTokenCharsMax = 126;

// --- Scanner --------------------------------------------------------------------

// The first position at or after `position` whose character is not a blank,
// CR or LF; `windowLength` when there is none or `position` is already there.
int16_t SkipBlanks(CEngine* engine, int16_t position);

// Reads the token at *position into text (128 bytes), its kind letter into
// *kind and its character count into *length, and leaves *position on the
// first position after it. A run that reaches 127 characters, or a glued
// placeholder that would not fit, is cut: a blank is inserted into the window
// (`windowLength` grows by one; without room in the window buffer the token
// just ends there), the kind is '0' and *length is one more than the
// characters kept. 0xC2 apostrophes in the window become 0x27; in a token of
// two or more characters '&' becomes '*', and '#' becomes '*' in any token.
// The token is copied to `scannedTokenCopy`.
void ScanToken(CEngine* engine, char* text, char* kind, int16_t* length, int16_t* position);

// --- The token record -------------------------------------------------------------

// Whether text holds ".." (an ellipsis written with points).
bool HoldsPointPair(const char* text);

// Fills `entryRecords[0]` with the defaults for text: code "000000000", blanks,
// '0' at 27, '0' in the rest of the area (its last byte NUL, as every record
// keeps it); the text as headword (127 characters at most) and as its only
// fixed-text translation; dictionary number -2. While the word list exists it
// confirms the sentence end (code position 3 '1') of the mark before the token
// when the token begins with a capital or holds a digit, '$' or '%'.
void InitTokenCodes(CEngine* engine, const char* text);

// InitTokenCodes on text, then the record's word at `wordCount` (replacing the
// word there, or appended one past the last); its case mark is `tokenCaseMark`.
void AddPunctuationWord(CEngine* engine, const char* text);

// The host's reserved word of `length` window characters: `scanPos` moves past
// it, and the word for a copy of entry is added at `wordCount` with the case
// letter (code position 29) 'L' for a capital first letter, 'C' when the second
// of three or more characters is a capital too.
void AddReservedWord(CEngine* engine, uint8_t length, const DictEntryRecord& entry);

// A lone "&" becomes the word "y" (length 1, kind 'W'); anything else stays.
void RewriteAmpersandToken(CEngine* engine, char* text, char* kind, int16_t* length);

// The slash-compound rule for a `tokenText` with '/', else the hyphen rule for
// one with '-'; its answer (non-zero: the token was taken), 0 otherwise.
int16_t DispatchCompoundToken(CEngine* engine);

// --- Case marks ---------------------------------------------------------------------

// Folds the first *length characters of text to lower case in place (the text
// is cut there) and gives *caseMark ' ' (lower case, or a capital at a sentence
// start), 'L' (capitalised) or 'C' (in capitals). *matchFlag (the caller's
// match count) is always cleared; when it was set and the matched entry keeps
// its written form (case letter 'B'), the text stays as it is with mark ' '.
void ComputeCaseMark(CEngine* engine, char* text, int16_t* length, int16_t* matchFlag, char* caseMark);

// --- Punctuation words and labels -----------------------------------------------

// Gives the punctuation word at the 1-based position its codes: the mark as
// class letter ('"' for every quote), the side of a quote or bracket ('(' open,
// ')' close, '0') from its neighbours in the caller's text, the per-cent sign
// as a noun, and flips `insideQuote`. text and *length (the token) may change:
// a doubled apostrophe becomes one double quote.
void SetPunctuationCodes(CEngine* engine, int16_t position, char* text, int16_t* length);

// Takes the scanned token as an enumeration label at a sentence start or after
// a colon ("1.", "a)", "(a)", "1 -", "F1:", "1.2.3"): the label word of class
// 0xE9 stands at `wordCount`, `scanPos` lies after what it consumed, and 1 is
// the answer. 0 otherwise; then only the look-up state may have changed.
int16_t JoinEnumerationLabel(CEngine* engine);

// Gives the first reading of the word at `wordCount` the class 0xE9.
void MarkGraphicWord(CEngine* engine);

// --- Language hooks (empty in this engine) ---------------------------------------

// The rest of the window before it joins a look-up key; left unchanged.
void LookupKeyHook(CEngine* engine, char* text, int16_t max);
// Word tokens, after the roman numerals / last in that chain: 0 (not handled).
int16_t WordTokenHook1(CEngine* engine);
int16_t WordTokenHook2(CEngine* engine);
// A reserved word's entry before its word is added; nothing.
void ReservedWordHook(CEngine* engine, DictEntryRecord* entry);
// The scanned token, asked only while `sentenceHookAnswer` is 1: 0 (unchanged).
int16_t TokenRewriteHook(CEngine* engine, char* buffer, char* text, int16_t max);
// Words excluded from the per-word rules of the lexical phase: 0 each.
int16_t SkipWordHook1(CEngine* engine);
int16_t SkipWordHook2(CEngine* engine);
int16_t SkipWordHook3(CEngine* engine);
int16_t SkipWordHook4(CEngine* engine);
// A bare roman numeral before its dictionary test: 1 would refuse it; 0.
int16_t RomanNumeralHook(CEngine* engine);

}  // namespace es_en
