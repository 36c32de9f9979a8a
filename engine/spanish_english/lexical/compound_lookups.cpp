// Shared steps of the slash and hyphen compound rules: part look-ups,
// untranslated words, class tests and word joins.
#include "engine/spanish_english/lexical/compound_lookups.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/token_scanner.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/tokenizer_steps.h"
#include "engine/spanish_english/lexical/unknown_words.h"

namespace es_en {

namespace compound {

// Gives the compound rules one set of steps for looking up a piece of a token and for editing the
// word list around `wordCount`. A look-up sets the token texts to the piece, builds a phrase from
// it and the window behind it, and tries the dictionary before the analysis of unknown words.
// These steps change `tokenText`, `savedToken` and `matchLength`, so callers bracket them with
// SaveTokenTexts and RestoreTokenTexts. The word steps take positions counted from 1 and mostly do
// nothing when there is no word there.
void SaveTokenTexts(CEngine* e, TokenTexts* saved) {
  CopyString(e->tokenText, saved->text, kPartMax);
  CopyString(e->savedToken, saved->written, kPartMax);
  saved->length = e->tokenLength;
}

// The length comes back from the saved value and is not counted again, so it is exactly what the
// token had when it was saved.
void RestoreTokenTexts(CEngine* e, const TokenTexts& saved) {
  CopyString(saved.text, e->tokenText, kPartMax);
  CopyString(saved.written, e->savedToken, kPartMax);
  e->tokenLength = saved.length;
}

void SetTokenTexts(CEngine* e, const char* text, const char* written) {
  CopyString(text, e->tokenText, kPartMax);
  CopyString(written, e->savedToken, kPartMax);
  // Counted after the copy, so a text cut at kPartMax gets the length of what was really stored.
  e->tokenLength = static_cast<int16_t>(std::strlen(e->tokenText));
}

// `matched` says the key is in the dictionary, `accepted` that LookUpToken also took it for the
// token. An empty key gives neither.
Lookup LookUpOnce(CEngine* e, const char* key, int16_t mode) {
  Lookup result;
  if (key == nullptr || key[0] == '\0') return result;
  result.matched = lexical::LookUpKey(e, key, nullptr, nullptr);
  result.accepted = result.matched && LookUpToken(e, key, 0, mode) != 0;
  return result;
}

Lookup LookUpEnumerated(CEngine* e, const char* key, int16_t mode, int32_t* more, int16_t* cursor) {
  Lookup result;
  if (key == nullptr || key[0] == '\0') return result;
  // The cursor stands in for `lookupAlt`, so a caller can keep its place across other look-ups.
  // Without one, `lookupAlt` is used as it stands. An empty key leaves both the cursor and `more`
  // unchanged.
  if (cursor != nullptr) e->lookupAlt = *cursor;
  int32_t flags = 2;
  result.matched = lexical::LookUpKey(e, key, &flags, more);
  if (cursor != nullptr) *cursor = e->lookupAlt;
  result.accepted = result.matched && LookUpToken(e, key, 0, mode) != 0;
  return result;
}

// Joins the piece and the window text after the token: "email" before " de hoy" gives "email de
// hoy", which lets multi-word entries match. The piece itself is not lowered here.
void BuildPhrase(CEngine* e, const char* text, char* phrase) {
  char rest[kPartMax + 1] = {};
  int n = e->windowLength - e->scanPos;
  // The rest can be negative once the scan has passed the window's end, and must also fit the
  // buffer.
  n = std::clamp(n, 0, kPartMax);
  if (n > 0) CopySubstring(e->window + e->scanPos, 0, n, rest, kPartMax);
  // Headwords are lower case; the database matches exactly.
  for (char* p = rest; *p != '\0'; ++p) *p = ToLowerCp850(e, *p);
  LookupKeyHook(e, rest, kPartMax);
  // Starts as the full length behind the piece; CompleteWord and TakeMarkedPhrase read this field
  // after the look-up.
  e->matchLength = static_cast<int16_t>(std::strlen(rest));
  ConcatStrings(text, rest, phrase, kPhraseMax);
}

// Looks for an entry that runs across the mark by making the window read as if a space stood
// there.
bool TakeMarkedPhrase(CEngine* e, const char* left, int markAt, int rest) {
  if (left[0] == '\0' || markAt < 0 || markAt >= e->windowLength) return false;
  const int16_t scan = e->scanPos;
  const char mark = e->window[markAt];
  // BuildPhrase reads from `scanPos`, so it has to point at the mark for the rest of the token to
  // be included.
  e->scanPos = static_cast<int16_t>(markAt);
  e->window[markAt] = ' ';
  e->lookupAlt = 0;
  char phrase[kPhraseMax + 1];
  BuildPhrase(e, left, phrase);
  SetTokenTexts(e, left, left);
  // The entry must end with the token: one reaching past it would leave its
  // later words to be read again, one ending inside it would lose the rest.
  const auto fits = [&] { return e->matchLength != 0 && e->matchLength == rest; };
  bool taken = LookUpOnce(e, phrase, 0).accepted && fits();
  if (!taken) taken = AnalyzeText(e, left, 0) && fits();
  // Window and scan position are put back before any return, whether the phrase was taken or not.
  e->window[markAt] = mark;
  e->scanPos = scan;
  CWord* word = taken ? GetWordAt(e, e->wordCount) : nullptr;
  if (word == nullptr) return false;
  word->caseMark = e->tokenCaseMark;
  NormalizeHomonyms(e, word);
  // Uses the restored `scanPos`, so the word ends where the token ends.
  word->endPos = e->scanPos;
  return true;
}

void CompleteWord(CEngine* e) {
  // A match that reaches into the following words is added from the dictionary record, provided
  // the next start still lies within the window.
  if (e->matchLength > 0 && e->nextStart <= e->windowLength)
    AddWordFromToken(e, e->lookupRecord, &e->wordCount);
  else
    CompleteNewWord(e, &e->wordCount);
}

void CompleteFoundWord(CEngine* e) { CompleteNewWord(e, &e->wordCount); }

bool AnalyzeText(CEngine* e, const char* text, int16_t mode) {
  if (text == nullptr || text[0] == '\0') return false;
  char written[kPartMax + 1];
  // The written form is kept through a local copy, because SetTokenTexts writes into `savedToken`
  // itself. `tokenText` stays changed afterwards, so callers that need the whole token restore it.
  CopyString(e->savedToken, written, kPartMax);
  SetTokenTexts(e, text, written);
  return AnalyzeUnknownWord(e, text, mode) != 0;
}

void AddUntranslatedWord(CEngine* e, const char* text) {
  // The punctuation step works on the token texts, so they are switched to this text and back; the
  // caller's token is unaffected.
  TokenTexts saved;
  SaveTokenTexts(e, &saved);
  SetTokenTexts(e, text, text);
  AddPunctuationWord(e, text);
  RestoreTokenTexts(e, saved);
}

void NormalizeWordAt(CEngine* e, int16_t pos) {
  CWord* word = GetWordAt(e, pos);
  if (word == nullptr) return;
  // The case mark is set first so that the normalisation sees it.
  word->caseMark = e->tokenCaseMark;
  NormalizeHomonyms(e, word);
}

bool HasClass(CEngine* e, int16_t pos, char cls) {
  CWord* word = GetWordAt(e, pos);
  if (word == nullptr) return false;
  // Participles and, in KeepClass, numerals are not found by the plain class letter and have their
  // own tests.
  if (cls == 'e') return WordIsParticiple(e, word) != 0;
  return WordHasClassReading(e, word, cls) != 0;
}

void KeepClass(CEngine* e, int16_t pos, char cls) {
  CWord* word = GetWordAt(e, pos);
  if (word == nullptr) return;
  if (cls == 'h')
    WordKeepNumeralReading(e, word);
  else
    WordKeepClassReading(e, word, cls);
}

bool HasClassCode(CEngine* e, int16_t pos, char cls, int k, const char* set) {
  CWord* word = GetWordAt(e, pos);
  return word != nullptr && WordHasCodeIn(e, word, cls, static_cast<int16_t>(k), set) != 0;
}

void KeepFirst(CEngine* e, int16_t pos) {
  int16_t count = 0;
  KeepFirstHomonym(e, pos, &count);
}

bool IsNullWord(CEngine* e, int16_t pos) { return IsValidPosition(e, pos) && IsNullWordAt(e, pos) != 0; }

// Joins two neighbouring words and answers the position of the result. Whichever is not the target
// is deleted, so with words 3 and 4 joined into 4, the result slides down and 3 is returned. If
// either word is missing nothing changes and the target comes back.
int16_t JoinAndDelete(CEngine* e, int16_t first, int16_t second, int16_t target) {
  CWord* a = GetWordAt(e, first);
  CWord* b = GetWordAt(e, second);
  if (a == nullptr || b == nullptr) return target;
  // Both ends are read now, since the join and the deletion may alter or remove these words.
  const int32_t start = a->startPos;
  const int16_t end = std::max(a->endPos, b->endPos);
  JoinWords(e, first, second, target);
  lexical::DeleteWordAtPosition(e, target == first ? second : first);
  // The survivor stands at the first word's place and covers both spans.
  if (CWord* word = GetWordAt(e, first)) {
    word->startPos = start;
    word->endPos = end;
  }
  return first;
}

void JoinSpanInto(CEngine* e, int16_t from, int16_t into) {
  CWord* gone = GetWordAt(e, from);
  CWord* word = GetWordAt(e, into);
  if (gone == nullptr || word == nullptr) return;
  // An earlier word can only extend the start, a later one only the end. The deletion is left to
  // the caller.
  if (from < into)
    word->startPos = gone->startPos;
  else
    word->endPos = std::max(word->endPos, gone->endPos);
}

bool InsertCopy(CEngine* e, int16_t from, int16_t at) {
  CWord* word = GetWordAt(e, from);
  if (word == nullptr) return false;
  // A full copy, so changing the inserted word does not touch the original's text.
  CWord* copy = new (std::nothrow) CWord(*word);
  return lexical::InsertWordAtPosition(e, at, copy);
}

void DeleteWord(CEngine* e, int16_t pos) {
  if (IsValidPosition(e, pos)) lexical::DeleteWordAtPosition(e, pos);
}

void SwapWithWordBefore(CEngine* e, int16_t pos) {
  // Word positions count from 1 and list places from 0: for position 3, item 2 moves to place 1.
  // The first word has nothing before it.
  if (e->wordList != nullptr && pos > 1 && IsValidPosition(e, pos)) e->wordList->MoveWordListItem(pos - 1, pos - 2);
}

void SetWordText(CEngine* e, int16_t pos, const char* text) {
  if (CWord* word = GetWordAt(e, pos)) CopyString(text, word->text, sizeof(word->text) - 1);
}

}  // namespace compound

}  // namespace es_en
