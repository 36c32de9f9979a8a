// The Spanish tokenizer: one text window cut into the words of the CWordList,
// each token looked up with its variants (lower case, further entries, the à
// reading, abbreviations with their point), numbers, units and currency
// amounts built by the engine, and the finishing of every word found.
//
// Conventions:
// - Engine text, code page 850. Token buffers hold 128 bytes (127 characters
//   and a NUL), look-up keys 256; every text written is cut at its buffer.
// - State: the token state of the CEngine (`window`, `windowLength`,
//   `scanPos` 0-based, `nextStart`, `wordCount` the 1-based CWordList position
//   of the current word, `tokenText`, `savedToken`, `tokenLength`,
//   `currentTokenClass`, `tokenCaseMark`, `matchLength`, `matchCount`,
//   `lookupAlt`, `lookupStart`, `entryRecords[0]` (the current entry record)
//   and `lookupRecord`).
// - Builders answer non-zero when they made the token into a word (the caller
//   goes on after it) and 0 when the token is not theirs.
// - Nothing is reported or thrown; a failed dictionary look-up counts as not
//   found.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/entry_records.h"

namespace es_en {

class CEngine;
class CWord;

// Longest word list a window may make; the rest of the window is carried
// into the next one.
inline constexpr int16_t kWindowWordMax = 246;

// --- The tokenizer -----------------------------------------------------------

// Tokenises the current window into the empty `wordList`: leaves `wordCount`
// = the number of words made, `initialCapital` set and every word's `endPos`
// the window position behind it. When the word limit stops it early, the
// untokenised rest of the window goes in front of the carried text.
void TokenizeSentence(CEngine* engine);

// May the capital of the word at position count at a sentence start: 1.
int16_t KeepCapitalHook(CEngine* engine, int16_t position);

// --- Resets and finishing of found words -----------------------------------------

// Per window: scan cursors and word count to 0, `noLowerCase`,
// `accentsPresent`, then the apostrophe accents of the window.
void ResetTokenizer(CEngine* engine);
// Per token: case mark, match state, label code and analysis text cleared.
void ResetTokenState(CEngine* engine);
// The entry found continues past the token: its braced "{n " marker is
// dropped from the copy's headword (outside the single-word mode), `scanPos`
// moves behind the entry's last word; the word takes `endPos` and case mark.
void AddWordFromToken(CEngine* engine, LookupRecord record, int16_t* position);
// The entry ends with the token: case mark, completed readings, and the
// readings of lower-numbered dictionaries ahead of the engine's own.
void CompleteNewWord(CEngine* engine, int16_t* position);
// `nextStart` and `scanPos` behind the entry of *matchLength characters
// beyond the token; always 1.
int16_t AdvancePastPhrase(CEngine* engine, int16_t* matchLength, const char* headword);

// --- Token look-up with variants ---------------------------------------------------

// The word at `wordCount` for the last LookUpEntry of key (the token and the
// rest of the window, at most 255 characters), then the variant look-ups;
// a variant that matches more of the following text wins. continuation: the
// caller's count of further matches; mode 2 skips the analyses of the first
// word. 1 when the token ended as a word, 0 when none could be made.
int16_t LookUpToken(CEngine* engine, const char* key, int32_t continuation, int16_t mode);
// Builds the word for the current look-up result and stamps the marks of a
// multi-word entry into its readings; 1 when the word was made.
int16_t AddLookedUpWord(CEngine* engine, const char* text, int16_t alternative, int16_t probe);
// The single-word look-up service's probe of the current look-up (type 3
// builds the entry and the text as a trial word); 1 or 0.
int16_t CheckLookupState(CEngine* engine, const char* text, int16_t type);
DictEntryRecord* ClearDictEntryRecord(DictEntryRecord* record);
LookupRecord* ClearLookupRecord(LookupRecord* record);
DictEntryRecord* CopyDictEntryRecord(DictEntryRecord* destination, const DictEntryRecord& source);

// --- Numbers, units, currency amounts, single letters, roman numerals -----------

// The number code of text in the current entry record; may take an inch mark
// behind a decimal number into the token (text, *length and `scanPos` change).
void SetNumberCode(CEngine* engine, char* text, int16_t* length);
// A currency sign alone, "$100" (numeral then sign word) or "100$" (one word).
int16_t AddCurrencyAmount(CEngine* engine, const char* text);
// A number with '-' or '/' in its code.
void MarkNumberSeparators(CEngine* engine, const char* text);
// Agreement letters (code positions 2-4) from the integer part of text.
void SetNumberAgreement(CEngine* engine, const char* text);
// Every '&' and '#' of text and of the record's translation becomes '$'.
int16_t ReplaceAmpHashByDollar(CEngine* engine, char* text);
// "10KB", "5MB" (the dictionary's unit word with the number in front) and
// "5kg" (the number now, "kg" as the next token).
int16_t AddSizeUnitToken(CEngine* engine);
// A one-letter token: label, initial with its point, formula, list item.
int16_t HandleSingleLetterToken(CEngine* engine, int16_t tokenLength);
// Value of a roman numeral written in one case throughout; 0 when text is
// none (only canonical numerals 1-3999 count).
int RomanNumeralValue(CEngine* engine, const char* text);

// --- Language hooks (answers of this engine) ---------------------------------------

int16_t SentenceTextHook(CEngine* engine, const char* window, int16_t length);  // 0
void TokenResetHook(CEngine* engine);                                           // nothing
int16_t TokenizerResetHook(CEngine* engine);       // ConvertApostropheAccents
int16_t LetterTokenHook(CEngine* engine);          // 0
void NumberTokenHook(CEngine* engine, const char* token);                       // nothing
void NumberWordHook(CEngine* engine, int16_t position, const char* token);      // nothing
int16_t FoundTokenHook(CEngine* engine);           // 0
int16_t WordKeyHook(CEngine* engine);              // 0: after the key of a word is built
int16_t TokenSkipHook(CEngine* engine, const char* token);                     // 0
int16_t UnitTokenHook(CEngine* engine, const char* token);                     // 0
int16_t PreNumeralHook(CEngine* engine);           // 0
// Words the per-word rules of the lexical phase skip: 1 when a skip rule
// answers (none does in this engine).
int16_t SkipWordHook(CEngine* engine);

// --- Spanish orthography -------------------------------------------------------------

int16_t AccentInitialVowel(CEngine* engine, char* text);
int16_t RemoveWrittenAccent(CEngine* engine, char* text);
int16_t RemoveLastAccent(CEngine* engine, char* text);
int16_t UnaccentMonosyllable(CEngine* engine, char* text);
int16_t MatchIgnoringAccentsAndCase(CEngine* engine, const char* a, const char* b);
int16_t DiffersOnlyByAccents(CEngine* engine, const char* a, const char* b, int maxLength);
int16_t IsAccentedLetter(CEngine* engine, char ch);
// Vowel-apostrophe pairs of a window typed without accents ("informacio'n")
// become accented vowels; the position maps move with the characters. 1 when
// the window changed.
int16_t ConvertApostropheAccents(CEngine* engine);
// token + "." (and the text after it) looked up; decides whether the point
// also ends the sentence. 1 when found (`tokenClass` 'T').
int16_t LookUpAbbreviationWithPoint(CEngine* engine, const char* token, DictEntryRecord* record);
// The word at pos read as an adverb made from an adjective: adjective
// translations take the adverb form (4) and readings without it are dropped
// when another reading has it. 0 when paradigm translations exist but none
// has the form; the translation forms are built either way.
int16_t MakeAdverbFromAdjective(CEngine* engine, int pos);

}  // namespace es_en
