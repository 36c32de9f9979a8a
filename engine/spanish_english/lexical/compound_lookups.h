// Shared steps of the slash and hyphen compound rules (internal to the
// lexical folder): the look-ups of a token's parts, words added for texts that
// stay untranslated, and the class tests and filters the combination rules use.
//
// Conventions: positions are 1-based CWordList positions; the rules run while
// the tokenizer builds the word at `wordCount`. A word made by the look-up
// takes its text from `tokenText` (and `savedToken`, the written form), so each
// step sets both to the part it is about and the caller restores them. Engine
// text, code page 850; texts are cut at 127 characters.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"

namespace es_en {

class CEngine;
class CWord;

namespace compound {

inline constexpr int kPartMax = 127;  // characters of a part, a phrase rest or a key
inline constexpr int kPhraseMax = 255;

// `tokenText`, `savedToken` and the token length, saved on entry to a rule.
struct TokenTexts {
  char text[kPartMax + 1];
  char written[kPartMax + 1];
  int16_t length;
};
void SaveTokenTexts(CEngine* e, TokenTexts* saved);
void RestoreTokenTexts(CEngine* e, const TokenTexts& saved);
// Sets `tokenText` (and its length) and `savedToken`.
void SetTokenTexts(CEngine* e, const char* text, const char* written);

// A look-up of one text: matched (a non-zero match count) and accepted (the
// token look-up made the word at `wordCount`).
struct Lookup {
  bool matched = false;
  bool accepted = false;
};
// key looked up without entry enumeration; accepted through LookUpToken
// (key, 0, mode). An empty key matches nothing.
Lookup LookUpOnce(CEngine* e, const char* key, int16_t mode);
// key looked up with entry enumeration from the entry cursor *cursor, which
// then holds the cursor the look-up left (the engine's `lookupAlt` as it
// stands when cursor is null); *more is the further-entries flag, kept by the
// caller across calls.
Lookup LookUpEnumerated(CEngine* e, const char* key, int16_t mode, int32_t* more, int16_t* cursor);

// phrase (256 bytes) = text followed by the window from `scanPos` (at most 127
// characters, in lower case); `matchLength` is set to that rest's length.
void BuildPhrase(CEngine* e, const char* text, char* phrase);

// The phrase attempt of a token with a mark inside ("y/o", "km/h"): left
// followed by the window behind the mark, read as a blank. Taken when an entry
// of more than left matches and ends with the token (rest characters follow
// the mark in the token); the word at `wordCount` then has its case mark,
// normalised readings and `endPos` behind the token. The window and `scanPos`
// end as they were.
bool TakeMarkedPhrase(CEngine* e, const char* left, int markAt, int rest);

// The word at `wordCount` finished after its look-up: the word of a multi-word
// entry moves the scan past the entry, any other is completed.
void CompleteWord(CEngine* e);
// The word at `wordCount` completed; no phrase advance.
void CompleteFoundWord(CEngine* e);
// AnalyzeUnknownWord (mode) of text with `tokenText` set to it.
bool AnalyzeText(CEngine* e, const char* text, int16_t mode);

// text as an untranslated word at `wordCount` (its own fixed translation);
// the word's text is text.
void AddUntranslatedWord(CEngine* e, const char* text);

// The word's case mark becomes `tokenCaseMark`, then its readings are normalised.
void NormalizeWordAt(CEngine* e, int16_t pos);

// Part-of-speech tests and filters by class letter: 'e' the participle
// readings of verbs, 'h' numerals (the numeral filter), others as stored.
bool HasClass(CEngine* e, int16_t pos, char cls);
void KeepClass(CEngine* e, int16_t pos, char cls);
// Some reading of the class has ch at code position k.
bool HasClassCode(CEngine* e, int16_t pos, char cls, int k, const char* set);
// The word keeps its first reading only.
void KeepFirst(CEngine* e, int16_t pos);
bool IsNullWord(CEngine* e, int16_t pos);

// JoinWords (first, second, into target), the other word deleted; the joined
// word covers both words' spans and stands at first (adjacent words, first
// before second). Answers first.
int16_t JoinAndDelete(CEngine* e, int16_t first, int16_t second, int16_t target);
// The word at into takes over the span of the word at from, an adjacent word
// that is about to be deleted.
void JoinSpanInto(CEngine* e, int16_t from, int16_t into);
// A copy of the word at from inserted before position at (at <= count + 1).
bool InsertCopy(CEngine* e, int16_t from, int16_t at);
void DeleteWord(CEngine* e, int16_t pos);
// The adjacent words at pos - 1 and pos exchange places.
void SwapWithWordBefore(CEngine* e, int16_t pos);
// The word's text, cut at 127 characters.
void SetWordText(CEngine* e, int16_t pos, const char* text);

}  // namespace compound

}  // namespace es_en
