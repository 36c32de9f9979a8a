// One look-up of a text (LookUpEntryCore), the fixes of its code positions and
// the three public entry points.
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"

namespace en_es {
namespace {

constexpr int kCasePosition = 29;      // 1-based: the list value
// Also 1-based, so the two positions are code[28] and code[1317]; a code passed to MoveListValue
// needs at least 1318 characters.
constexpr int kListValueAlt = 1318;    // where a list value of the code moves

// The value moves only into a target holding '0' or a blank; an occupied target leaves both places
// alone. With 'a' at 29 and '0' at 1318, 29 becomes blank and 1318 becomes 'a'. A second run finds
// the blank and changes nothing, which LookUpEntryCore relies on after a retry.
void MoveListValue(char* code) {
  char& value = code[kCasePosition - 1];
  char& target = code[kListValueAlt - 1];
  // A NUL here would end the code early for anything that reads it as a string.
  if (value == '\0') value = ' ';
  if ((target == '0' || target == ' ') && value != ' ') {
    target = value;
    value = ' ';
  }
}

// Works in place, since out never overtakes in. "a  b " becomes "a b"; a leading run shrinks to
// one blank, and a text of blanks alone becomes empty.
void SquashBlanks(char* text) {
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    if (*in == ' ' && out > text && out[-1] == ' ') continue;
    *out++ = *in;
  }
  while (out > text && out[-1] == ' ') --out;
  *out = '\0';
}

}  // namespace

void FixEntryCodePositions(CEngine*, DictEntryRecord* entry, LookupRecord* phrase, int16_t* matchLength,
                           int16_t status) {
  if (status == 0) return;
  MoveListValue(entry->code);
  // Without a phrase match only the entry's code is changed. With one, the length is counted again
  // because squashing can shorten the headword.
  if (*matchLength > 0 && phrase->headword[0] != '\0') {
    MoveListValue(phrase->code);
    SquashBlanks(phrase->headword);
    *matchLength = static_cast<int16_t>(std::strlen(phrase->headword));
  }
}

int16_t LookUpEntryCore(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                        int16_t* matchLength, int16_t* status, int16_t* dictNumber, int16_t* usedDict, int flags,
                        int32_t* options, int32_t* resultIndex) {
  int32_t noResult = 0;
  if (resultIndex == nullptr) resultIndex = &noResult;
  int32_t noOptions = 0;
  if (options == nullptr) options = &noOptions;
  *matchLength = 0;
  *status = 0;
  // This exit also returns 0, so callers must test *status to learn whether anything was found;
  // *usedDict is not written.
  if (text == nullptr || text[0] == '\0' || text[0] == ' ') {
    *resultIndex = 0;
    return 0;
  }
  // The query works on a copy, so *dictNumber keeps the caller's start for the retry below.
  int16_t used = *dictNumber;
  entry->dictNumber = -2;
  const int alternate = (flags & kLookupAlternate) != 0;
  uint8_t found = 0;
  int16_t result;
  if (flags & kLookupPlain) {
    result = FetchDictionaryEntry(engine, text, alternate, entry, phrase, &used, &found, nullptr, nullptr, 0,
                                  matchLength, kLookupPlain, options, resultIndex);
  } else {
    engine->phraseWordCount = kPhraseWordSlots;
    // The added bit stays in a local copy and does not reach the caller's options.
    int32_t queryOptions = *options | (engine->wordInfoMode ? 0 : 8);
    result = FetchDictionaryEntry(engine, text, alternate, entry, phrase, &used, &found, engine->phraseWords,
                                  &engine->phraseWordCount, 1, matchLength, flags, &queryOptions, resultIndex);
  }
  int16_t st = result == 0 ? found : 0;
  // A found byte above 1 sets the mark and drops by 2: 3 gives status 1, 2 gives status 0.
  if (st > 1) {
    engine->lookupMark = 1;
    st = static_cast<int16_t>(st - 2);
  }
  // The count is checked against both bounds before it indexes the last slot.
  if (result == 0 && !engine->wordInfoMode && !(flags & kLookupPlain) && engine->phraseWordCount > 1 &&
      engine->phraseWordCount <= kPhraseWordSlots &&
      engine->phraseWords[engine->phraseWordCount - 1].mark > 1 && !engine->lookupRetry) {
    // A variable member closed the match: the text is looked up again plainly.
    engine->lookupRetry = 1;
    int16_t again = *dictNumber;
    int16_t againStatus = 0;
    // Passing kLookupPlain alone drops kLookupAlternate and keeps the nested call out of this
    // branch. Its status and dictionary replace the first ones, while its return value is ignored.
    LookUpEntryCore(engine, text, entry, phrase, matchLength, &againStatus, &again, &used, kLookupPlain, options,
                    resultIndex);
    engine->lookupRetry = 0;
    st = againStatus;
  }
  if (result != 0) st = 0;
  *status = st;
  *usedDict = used;
  if (st != 0) FixEntryCodePositions(engine, entry, phrase, matchLength, st);
  if (st == 0) *matchLength = 0;
  return result;
}

int16_t ExpressionFetch(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                        int16_t* dictNumber, uint8_t* status, PhraseWordSlot* words, int16_t* wordCount,
                        int16_t count, int16_t* matchLength, int32_t* options, int32_t* resultIndex) {
  int16_t used = *dictNumber;
  int16_t covered = *wordCount;
  const int16_t result = FetchDictionaryEntry(engine, text, 0, entry, phrase, &used, status, words, &covered, count,
                                              matchLength, kLookupExpression, options, resultIndex);
  *wordCount = covered;
  // Written on failure too, whereas the dictionary numbers change only on success.
  engine->phraseWordCount = covered;
  if (result != 0) {
    *matchLength = 0;
    return result;
  }
  *dictNumber = used;
  entry->dictNumber = used;
  phrase->dictNumber = used;
  // The constant 1 makes the fix run whatever *status holds.
  FixEntryCodePositions(engine, entry, phrase, matchLength, 1);
  return 0;
}

int16_t LookUpEntry(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                    int16_t* matchLength, int16_t* status, int16_t* dictNumber, int16_t* usedDict, int32_t flags,
                    int32_t options, int32_t* resultIndex) {
  return LookUpEntryText(engine, text, entry, phrase, matchLength, status, dictNumber, usedDict, flags, options,
                         resultIndex);
}

int16_t LookUpAlternate(CEngine* engine, const char* text, DictEntryRecord* entry, LookupRecord* phrase,
                        int16_t* matchLength, int16_t* status, int16_t* dictNumber, int16_t*, int32_t options,
                        int32_t* resultIndex) {
  // Takes the answering dictionary and is then dropped; the caller's own argument for it stays
  // unwritten.
  int16_t used = *dictNumber;
  return LookUpEntry(engine, text, entry, phrase, matchLength, status, dictNumber, &used, kLookupAlternate, options,
                     resultIndex);
}

int16_t LookUpEntryOrAlt(CEngine* engine, int alternate, const char* text, DictEntryRecord* entry,
                         LookupRecord* phrase, int16_t* matchLength, int16_t* status, int16_t* dictNumber,
                         int16_t* usedDict) {
  if (alternate)
    return LookUpAlternate(engine, text, entry, phrase, matchLength, status, dictNumber, usedDict, 0, nullptr);
  // The literal 0 for options matches int32_t exactly, so the by-value overload is chosen over the
  // pointer one.
  return LookUpEntry(engine, text, entry, phrase, matchLength, status, dictNumber, usedDict, 0, 0, nullptr);
}

}  // namespace en_es
