// Small word-list helpers shared by the token look-up files (internal to the
// lexical folder).
//
// The token look-up works at the engine's word cursor (`wordCount`) in the
// current CWordList, or, where a caller runs it after the lexical phase, in the
// CSentence. "Position" follows the engine's position rule (word_access.h):
// 1-based while the word list exists, else 0-based. Engine text, code page 850.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace lexical {

// Grammar-code positions of the look-up.
inline constexpr int kReadingFlagPos = 1;     // '+' no later variant, '5' accents per word
inline constexpr int kFormPos = 2;            // ending length, then form code
inline constexpr int kParadigmPos = 3;
inline constexpr int kReadingGroupPos = 26;
inline constexpr int kAccentMatchPos = 406;   // 'D': the token differs only by accents
inline constexpr char kAccentOnly = 'D';

// The position one past the last word (where a word is appended).
inline int16_t EndPosition(CEngine* e) {
  if (e->wordList != nullptr) return static_cast<int16_t>(e->wordList->Count() + 1);
  return e->sentence != nullptr ? static_cast<int16_t>(e->sentence->Count()) : 0;
}

// Deletes the word at pos (the sentence position, once the list is gone).
inline void DeleteWordAtPosition(CEngine* e, int16_t pos) {
  if (e->wordList != nullptr) {
    e->wordList->RemoveWord(pos);
  } else if (e->sentence != nullptr && pos >= 0 && pos < e->sentence->Count()) {
    e->sentence->RemoveAt(pos);
  }
}

// Inserts a word (ownership passes) so that it stands at pos.
inline bool InsertWordAtPosition(CEngine* e, int16_t pos, CWord* word) {
  if (word == nullptr) return false;
  if (e->wordList != nullptr) {
    if (e->wordList->InsertAt(pos - 1, word)) return true;
    delete word;
    return false;
  }
  if (e->sentence == nullptr) {
    delete word;
    return false;
  }
  CWordSlot* slot = new (std::nothrow) CWordSlot(*word, 0);
  delete word;
  return slot != nullptr && e->sentence->InsertAt(pos, slot);
}

// The word's first reading is the placeholder of a token that no reading fits
// (part of speech '0').
inline bool IsPlaceholder(CWord* word) {
  CHomonym* first = FirstHomonym(word);
  return first != nullptr && first->grammarCode[0] == '0';
}

inline bool OfClass(const CHomonym* h, char cls) { return h->partOfSpeech == cls; }

inline bool HasReadingOf(CWord* word, char cls) {
  return AnyReading(word, [&](CHomonym* h) { return OfClass(h, cls); });
}

inline CHomonym* FirstReadingOf(CWord* word, char cls) {
  return FindReading(word, [&](CHomonym* h) { return OfClass(h, cls); });
}

// Deletes the readings of the class, never the last reading of the word.
inline void DropReadingsOf(CWord* word, char cls) {
  DeleteReadingsKeepingOne(word, [&](CHomonym* h) { return OfClass(h, cls); });
}

// True when the word has a reading of some class other than cls.
inline bool HasOtherClassThan(CWord* word, char cls) {
  return AnyReading(word, [&](CHomonym* h) { return !OfClass(h, cls); });
}

// Letter k of every reading of the class (cls 0: every reading).
inline void SetLetterOf(CWord* word, char cls, int k, char ch) {
  ForEachReading(word, [&](CHomonym* h) {
    if (cls == 0 || OfClass(h, cls)) h->grammarCode[k] = ch;
  });
}

// Appends copies of every reading of `from` to `to`.
inline void AppendReadingCopies(CWord* to, CWord* from) {
  for (int i = 0; i < ReadingCount(from); ++i) {
    CHomonym* copy = new (std::nothrow) CHomonym(*ReadingOf(from, i));
    if (copy != nullptr && to->homonyms.Append(copy) < 0) delete copy;
  }
}

// Length of the text up to its first blank (or its end).
inline int FirstWordLength(const char* text) {
  int n = 0;
  while (text[n] != '\0' && text[n] != ' ') ++n;
  return n;
}

inline bool StartsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The ending-length letter of code position 2: 0..10 as '0'..':', 11 and more
// as count + 50.
inline int16_t DecodeEndingLength(uint8_t letter) {
  return static_cast<int16_t>(letter <= ':' ? letter - '0' : letter - 50);
}
inline char EncodeEndingLength(int n) { return static_cast<char>(n <= 10 ? '0' + n : n + 50); }

// The headword of a look-up record without its trailing blanks.
inline void TrimmedHeadword(const char* headword, char* out) {
  CopyString(headword, out, kWordTextMax);
  TrimRight(out);
}

// The look-up state of the engine, saved by a look-up made on the side and put
// back when it ends (records, cursors, phrase buffer, flags).
class CSavedLookupState {
 public:
  explicit CSavedLookupState(CEngine* e) : e_(e) {
    entry_ = e->entryRecords[0];
    phrase_ = e->lookupRecord;
    std::memcpy(words_, e->phraseWords, sizeof words_);
    values_ = {e->wordCount, e->matchLength, e->matchCount, e->lookupAlt, e->lookupStart, e->wholePhraseRetry,
               e->phraseWordCount, e->tokenLength, e->lookupFlag, e->phraseWordsClearFrom};
  }
  ~CSavedLookupState() {
    e_->entryRecords[0] = entry_;
    e_->lookupRecord = phrase_;
    std::memcpy(e_->phraseWords, words_, sizeof words_);
    e_->wordCount = values_.wordCount;
    e_->matchLength = values_.matchLength;
    e_->matchCount = values_.matchCount;
    e_->lookupAlt = values_.lookupAlt;
    e_->lookupStart = values_.lookupStart;
    e_->wholePhraseRetry = values_.wholePhraseRetry;
    e_->phraseWordCount = values_.phraseWordCount;
    e_->tokenLength = values_.tokenLength;
    e_->lookupFlag = values_.lookupFlag;
    e_->phraseWordsClearFrom = values_.phraseWordsClearFrom;
  }
  CSavedLookupState(const CSavedLookupState&) = delete;
  CSavedLookupState& operator=(const CSavedLookupState&) = delete;

 private:
  struct Values {
    int16_t wordCount, matchLength, matchCount, lookupAlt, lookupStart, wholePhraseRetry, phraseWordCount,
        tokenLength;
    uint8_t lookupFlag;
    int16_t phraseWordsClearFrom;
  };
  CEngine* e_;
  DictEntryRecord entry_;
  LookupRecord phrase_;
  PhraseWord words_[kPhraseWordMax];
  Values values_;
};

}  // namespace lexical

}  // namespace es_en
