#include "engine/spanish_english/lexical/dictionary_lookup.h"

#include <algorithm>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/entry_codec.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_query.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

namespace {

// Found presets that tell the database the kind of window query.
constexpr uint8_t kKeyWindowRequest = 16;
constexpr uint8_t kPhraseWindowRequest = 23;
constexpr int32_t kModeSingleWord = 1;
constexpr int32_t kModeAlternate = 2;
constexpr int32_t kFlagPhrase = 2;
constexpr int32_t kFlagWindow = 8;
constexpr int32_t kFlagNoCoverDemand = 0x40;
constexpr int16_t kMatchLimit = 10000;
constexpr int16_t kNoDictionary = -2;
// Slots a key look-up hands the database at least: it writes the key words its
// answer covers and clears the others of those slots.
constexpr int16_t kFewSlots = 8;

// The blocks of one answer into the records.
void TakeAnswer(CEngine* e, const EntryBlock& word, const EntryBlock& phrase, int16_t dictNumber,
                DictEntryRecord* entry, LookupRecord* phraseRecord) {
  BlockToDictEntryRecord(&word, entry);
  NumberRecordHomonyms(e, entry);
  entry->dictNumber = dictNumber;
  if (phrase.headword[0] == 0) return;
  BlockToLookupRecord(&phrase, phraseRecord);
  NumberLookupHomonyms(e, phraseRecord);
  phraseRecord->dictNumber = dictNumber;
}

struct FetchArgs {
  const char* key;
  int32_t mode;
  PhraseWord* window;  // null: without the window
  int16_t* windowCount;
  int16_t startCount;
  int32_t* lookupFlags;
  int32_t* resultIndex;
};

// One query and the conversion of its answer. A failed query leaves the records
// and answers found 0: a database that fails without writing found would
// otherwise leave the preset standing for "found".
void FetchDictionaryEntry(CEngine* e, const FetchArgs& a, DictEntryRecord* entry,
                          LookupRecord* phrase, int16_t* matchLength, uint8_t* found,
                          int16_t* dictNumber) {
  EntryBlock word, phraseBlock;
  auto query = (a.mode & kModeAlternate) ? QueryDictionaryAlternate : QueryDictionary;
  int32_t alternate = (a.mode & kModeAlternate) ? 1 : 0;
  HRESULT hr;
  if (!a.window) {
    *found = 0;
    hr = query(e, a.key, alternate, &word, &phraseBlock, dictNumber, nullptr);
    if (hr != S_OK) return;
    *found = 1;
    *matchLength = static_cast<int16_t>(strlen(phraseBlock.headword));
  } else {
    QueryWindow w{found, a.window, a.windowCount, a.startCount, matchLength, a.lookupFlags, a.resultIndex};
    hr = query(e, a.key, alternate, &word, &phraseBlock, dictNumber, &w);
    if (hr != S_OK) {
      *found = 0;
      return;
    }
  }
  TakeAnswer(e, word, phraseBlock, *dictNumber, entry, phrase);
}

// The mark of window word `index`, 0 outside the window.
uint8_t MarkAt(const PhraseWord* window, int index) {
  return index >= 0 && index < kPhraseWordMax ? window[index].mark : 0;
}

// The phrase window of a look-up and its word count.
struct Window {
  PhraseWord* words;
  int16_t* count;
};

void LookUpEntryText(CEngine* e, Window window, const char* key, DictEntryRecord* entry, LookupRecord* phrase,
                     int16_t* matchLength, int16_t* found, int16_t* dictNumber,
                     int16_t* answeredNumber, int32_t mode, int32_t* lookupFlags,
                     int32_t* resultIndex) {
  if (!key || key[0] == 0 || key[0] == ' ') {
    *found = 0;
    *matchLength = 0;
    *resultIndex = 0;
    return;
  }
  *answeredNumber = *dictNumber;
  int16_t remembered = *dictNumber;
  entry->dictNumber = kNoDictionary;
  *matchLength = 0;
  uint8_t foundByte = 0;
  if (mode & kModeSingleWord) {
    FetchDictionaryEntry(e, {key, mode, nullptr, nullptr, 0, lookupFlags, resultIndex}, entry, phrase,
                         matchLength, &foundByte, dictNumber);
  } else {
    if (e->singleWordMode == 0) *lookupFlags |= kFlagWindow;
    // The engine's own window is handed over only as far as it may hold marks
    // (and kFewSlots at least); an answer that fills what was handed over may
    // have been cut, and is asked again over the whole window.
    const bool ownWindow = window.words == e->phraseWords;
    int16_t slots = kPhraseWordMax;
    if (ownWindow) slots = static_cast<int16_t>(std::clamp<int>(e->phraseWordsClearFrom + 1, kFewSlots, kPhraseWordMax));
    const int32_t askedResult = *resultIndex;
    for (;;) {
      *window.count = slots;
      foundByte = kKeyWindowRequest;
      FetchDictionaryEntry(e, {key, mode, window.words, window.count, 1, lookupFlags, resultIndex},
                           entry, phrase, matchLength, &foundByte, dictNumber);
      if (slots == kPhraseWordMax || *window.count < slots) break;
      slots = kPhraseWordMax;
      *dictNumber = remembered;
      *resultIndex = askedResult;
      entry->dictNumber = kNoDictionary;
      *matchLength = 0;
    }
    if (ownWindow) e->phraseWordsClearFrom = static_cast<int16_t>(std::clamp<int>(*window.count, 0, kPhraseWordMax));
    if (foundByte > 1) {
      e->lookupFlag = 1;
      foundByte = static_cast<uint8_t>(foundByte - 2);
    }
    if (e->singleWordMode == 0) {
      if (*window.count > 1 && MarkAt(window.words, *window.count - 1) > 1) {
        // The phrase ends in a member: only the window search can take it.
        e->wholePhraseRetry = 1;
        *dictNumber = remembered;
        LookUpEntry(e, key, entry, phrase, matchLength, found, dictNumber, answeredNumber,
                    kModeSingleWord, nullptr, nullptr);
        e->wholePhraseRetry = 0;
        return;
      }
      e->wholePhraseRetry = 0;
    }
  }
  *found = foundByte;
  *answeredNumber = *dictNumber;
  if (foundByte) NormalizeMatchedText(entry, phrase->headword, matchLength, foundByte);
}

// Leading window words whose mark is set.
int16_t MarkedLeadingWords(const PhraseWord* window, int16_t count) {
  int16_t n = 0;
  while (n < count && window[n].mark != 0) ++n;
  return n;
}

}  // namespace

void NormalizeMatchedText(DictEntryRecord* entry, char* phraseHeadword, int16_t* matchLength,
                          int found) {
  if (found == 0) return;
  if (entry->grammarCode[28] == 0) entry->grammarCode[28] = ' ';
  if (*matchLength == 0) return;
  char* out = phraseHeadword;
  for (const char* in = phraseHeadword; *in; ++in) {
    if (*in == ' ' && (out == phraseHeadword || out[-1] == ' ')) continue;
    *out++ = *in;
  }
  while (out > phraseHeadword && out[-1] == ' ') --out;
  *out = 0;
  *matchLength = static_cast<int16_t>(out - phraseHeadword);
}

void LookUpEntry(CEngine* e, const char* key, DictEntryRecord* entry, LookupRecord* phrase,
                 int16_t* matchLength, int16_t* found, int16_t* dictNumber,
                 int16_t* answeredNumber, int32_t mode, int32_t* lookupFlags,
                 int32_t* resultIndex) {
  // Local words stand in for the outputs a caller does not want.
  int32_t localFlags = 0, localResult = 0;
  int16_t localLength = 0, localFound = 0, localNumber = 0, localAnswered = 0;
  LookUpEntryText(e, {e->phraseWords, &e->phraseWordCount}, key, entry, phrase, matchLength ? matchLength : &localLength,
                  found ? found : &localFound, dictNumber ? dictNumber : &localNumber,
                  answeredNumber ? answeredNumber : &localAnswered, mode,
                  lookupFlags ? lookupFlags : &localFlags, resultIndex ? resultIndex : &localResult);
}

bool LookUpFindsNothing(CEngine* e, const char* token, DictEntryRecord* entry, int16_t* matchLength,
                        int16_t* found, int16_t* dictNumber, int16_t* answeredNumber, int32_t* lookupFlags,
                        int32_t* resultIndex, bool windowClear) {
  if (!e->lookup2 || !token || token[0] == 0 || token[0] == ' ' || std::strchr(token, '{')) return false;
  {
    CDictionaryGuard guard(e);
    if (e->lookup2->HeadsNothing(token, 0, *dictNumber) != S_OK) return false;
  }
  // What the look-up of such a key gives: nothing found over a window of
  // kPhraseWordMax slots, all cleared.
  entry->dictNumber = kNoDictionary;
  if (!windowClear) {
    const int clearFrom = std::min<int>(e->phraseWordsClearFrom, kPhraseWordMax);
    for (int i = 0; i < clearFrom; ++i) {
      e->phraseWords[i].mark = 0;
      e->phraseWords[i].secondText[0] = 0;
    }
    e->phraseWordsClearFrom = 0;
  }
  e->phraseWordCount = 0;
  if (e->singleWordMode == 0) {
    *lookupFlags |= kFlagWindow;
    e->wholePhraseRetry = 0;
  }
  *matchLength = 0;
  *found = 0;
  *dictNumber = *answeredNumber = -1;
  *resultIndex = 0;
  return true;
}

void LookUpEntryInWindow(CEngine* e, PhraseWord* window, int16_t* windowCount, const char* key,
                         DictEntryRecord* entry, LookupRecord* phrase, int16_t* matchLength, int16_t* found,
                         int16_t* dictNumber, int16_t* answeredNumber) {
  int32_t flags = 0, result = 0;
  LookUpEntryText(e, {window, windowCount}, key, entry, phrase, matchLength, found, dictNumber, answeredNumber, 0,
                  &flags, &result);
}

void LookUpAlternate(CEngine* e, const char* key, DictEntryRecord* entry, LookupRecord* phrase,
                     int16_t* matchLength, int16_t* found, int16_t* dictNumber, int16_t*,
                     int32_t* lookupFlags, int32_t* resultIndex) {
  int16_t answered = *dictNumber;
  LookUpEntry(e, key, entry, phrase, matchLength, found, dictNumber, &answered, kModeAlternate,
              lookupFlags, resultIndex);
}

int16_t LookUpPhrase(CEngine* e, PhraseWord* window, int16_t* needed, int16_t wordCount,
                     int16_t position, int16_t position2, int32_t* lookupFlags) {
  int32_t localFlags = 0;
  int16_t noDemand = 0;
  if (!lookupFlags) lookupFlags = &localFlags;
  if (!needed) needed = &noDemand;
  *lookupFlags |= kFlagPhrase;
  int16_t n = 0, count = 0, limit = kMatchLimit;
  int16_t saved[3] = {0, 0, kMatchLimit};
  int32_t resultIndex = 0;
  DictEntryRecord* entry = &e->entryRecords[0];
  for (int pass = 0; pass < kPhrasePassMax; ++pass) {
    if (resultIndex != 0) {
      n = saved[0], count = saved[1], limit = saved[2];
    } else {
      saved[0] = n, saved[1] = count, saved[2] = limit;
    }
    int16_t used = wordCount;
    char key[sizeof window[0].text];
    std::memcpy(key, window[0].text, sizeof key);
    key[sizeof key - 1] = 0;
    uint8_t found = kPhraseWindowRequest;
    e->matchLength = 0;
    EntryBlock word, phrase;
    QueryWindow w{&found, window, &used, count, &limit, lookupFlags, &resultIndex};
    const HRESULT hr = QueryDictionary(e, key, 0, &word, &phrase, &n, &w);
    // The window search writes and clears as far as the words asked.
    if (window == e->phraseWords) e->phraseWordsClearFrom = kPhraseWordMax;
    if (hr == S_OK) {
      TakeAnswer(e, word, phrase, n, entry, &e->lookupRecord);
      e->matchLength = static_cast<int16_t>(strlen(phrase.headword));
    } else {
      found = 0;  // a failed query is no match, whatever the database wrote
    }
    entry->dictNumber = e->lookupRecord.dictNumber = n;
    count = used;
    while (found && used > 0 && window[used - 1].text[0] == 0 && window[used - 1].secondText[0] == 0) {
      window[used - 1].mark = 0;
      --used;
    }
    e->phraseWordCount = used;
    NormalizeMatchedText(entry, e->lookupRecord.headword, &e->matchLength, found);
    if (found == 0) return 0;
    if (++n == 0) ++count;
    if (!(*lookupFlags & kFlagNoCoverDemand) && *needed + 1 >= used) continue;
    if (*needed != 0 && used > 1 && MarkedLeadingWords(window, used) < *needed) continue;
    if (used <= 1) continue;
    if (InsertPhraseAsWord(e, window, used, position, position2)) {
      *needed = 0;
      return 1;
    }
  }
  return 0;
}

}  // namespace es_en
