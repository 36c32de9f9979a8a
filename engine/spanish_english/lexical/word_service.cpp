// The single-word look-up service: the request's private word list, the
// look-up passes and the text listing.
#include "engine/spanish_english/lexical/word_service.h"

#include <cstdio>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/entry_codec.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/lexical/unknown_words.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

namespace {

constexpr int kWindowBlanks = 1000;
// A key word of at most 127 characters plus 127 characters of rest gives 254, so the joined key
// fits kKeyMax.
constexpr int kRestMax = 127;
constexpr int kKeyMax = 255;
constexpr int32_t kLookupFlags = 0x20;
constexpr int32_t kLookupFlagsType5 = 0x22;

bool IsRecordType(int32_t type) { return type == 2 || type == 4 || type == 5; }

// Removes from the tail down, so the positions still to be visited do not shift. Positions are
// 1-based, and the second test keeps a first of 0 or less from reaching position 0.
void RemoveWordsFrom(CEngine* engine, int first) {
  CWordList* list = engine->wordList;
  for (int i = list->Count(); i >= first && i >= 1; --i) list->RemoveWord(i);
}

template <class T>
void ReleaseRef(T*& object) {
  if (object != nullptr) object->Release();
  object = nullptr;
}

// The word and, after a phrase, the phrase word built at wordCount from the
// current records (type 4 builds them during the search).
void BuildRecordWords(CEngine* engine) {
  const int16_t at = engine->wordCount;
  if (AddWordFromLookup(engine, engine->entryRecords[0], at) != nullptr)
    NormalizeHomonyms(engine, GetWordAt(engine, at));
  // matchLength is the part matched after the head word. At 0 there is no phrase, and only the
  // word at wordCount is built.
  if (engine->matchLength <= 0) return;
  const int16_t next = static_cast<int16_t>(at + 1);
  if (AddPhraseFromLookup(engine, engine->entryRecords[0], engine->lookupRecord, next) != 0)
    if (CWord* phrase = GetWordAt(engine, next)) NormalizeHomonyms(engine, phrase);
}

// Step b of the first call: the database's word-information query. 1 found
// (the words are built), 0 nothing, -1 not offered (the search goes on).
int QueryWordInfo(CEngine* engine, char* key) {
  // The key arrives padded with the blanks of the window. It is trimmed in the caller's buffer, so
  // SearchDictionary gets the trimmed key too when the answer here is -1.
  TrimRight(key);
  IDictionary* dictionary = nullptr;
  IDictionaryWordInfo* info = nullptr;
  HRESULT hr = engine->lookup2->GetDictionary(engine->lookupAlt, &dictionary);
  if (SUCCEEDED(hr) && dictionary != nullptr)
    hr = dictionary->QueryInterface(IID_IDictionaryWordInfo, reinterpret_cast<void**>(&info));
  EntryBlock block{};
  int32_t found = 0;
  if (SUCCEEDED(hr) && info != nullptr)
    hr = info->LookUpWordInfo(key, kHeadwordSize, block.headword, kRecordCodeSize, block.grammarCode,
                              2 * kBlockPairs, &block.pairs[0].code, kBlockTextSize, block.translation,
                              sizeof block.partB, block.partB, sizeof block.partA, block.partA, &found);
  const bool answered = SUCCEEDED(hr) && info != nullptr;
  // Both references are dropped here, ahead of every return. The query's answer stays in hr,
  // because info is null from now on.
  ReleaseRef(info);
  ReleaseRef(dictionary);
  // E_NOTIMPL has to be told apart before the general failure test: it lets the search go on,
  // while any other failure counts as nothing found and ends the request.
  if (hr == E_NOTIMPL) return -1;
  if (!answered || found == 0) return 0;
  BlockToDictEntryRecord(&block, &engine->entryRecords[0]);
  engine->matchLength = 0;
  // FindChar answers a 1-based position, 0 for none. With "buenos dias" p is 7 and the length 11,
  // so matchLength becomes 4, entryRecords[0] keeps "buenos" and lookupRecord keeps "dias". The
  // copy must come before the blanking, which wipes the second part from the entry.
  if (const int p = FindChar(' ', key)) {
    CopyEntryToLookup(engine, engine->entryRecords[0], &engine->lookupRecord);
    engine->matchLength = static_cast<int16_t>(static_cast<int>(std::strlen(key)) - p);
    // Fills from index p - 1 up to the last byte but one; the last byte is then set to the
    // terminator.
    std::memset(engine->entryRecords[0].headword + p - 1, ' ', size_t(kHeadwordSize - p));
    engine->entryRecords[0].headword[kHeadwordSize - 1] = '\0';
    DeleteChars(engine->lookupRecord.headword, 0, p);
  }
  BuildRecordWords(engine);
  return 1;
}

// The first call's dictionary search; answers whether a result counted.
bool SearchDictionary(CEngine* engine, const char* key, int16_t span, int32_t type, int32_t* resultIndex) {
  bool any = false;
  int32_t flags = type == 5 ? kLookupFlagsType5 : kLookupFlags;
  // flags and resultIndex are handed over by address and carried from pass to pass. A resultIndex
  // of 0 ends the search, and kServicePassMax bounds it otherwise.
  for (int pass = 0; pass < kServicePassMax; ++pass) {
    int16_t found = 0;
    LookUpAlternate(engine, key, &engine->entryRecords[0], &engine->lookupRecord, &engine->matchLength, &found,
                    &engine->lookupAlt, nullptr, &flags, resultIndex);
    // A span of 0 means a single word, for which any match length will do. For a phrase the match
    // must reach at least span characters past the key word.
    if (found != 0 && (span == 0 || engine->matchLength >= span) &&
        CheckLookupState(engine, key, static_cast<int16_t>(type)) == 1) {
      any = true;
      // Type 4 builds its words here, while the records still hold this pass's result;
      // FinishServiceWord therefore has nothing left to do for it.
      if (type == 4) BuildRecordWords(engine);
    }
    if (*resultIndex == 0) break;
  }
  return any;
}

// Step 4: the word at wordCount is finished.
void FinishServiceWord(CEngine* engine, int32_t type) {
  // The length is kept aside and put back after AddWordFromToken, so the phrase length does not
  // depend on what that call leaves in matchLength.
  const int16_t matched = engine->matchLength;
  if (type == 4) return;
  if (matched > 0) {
    AddWordFromToken(engine, engine->lookupRecord, &engine->wordCount);
    engine->matchLength = matched;
    if (type == 2 || type == 5) {
      // The phrase word is followed by the word of the token that carries it.
      int16_t next = static_cast<int16_t>(engine->wordCount + 1);
      // next is a local counter, so completing the following word leaves wordCount on the phrase
      // word.
      if (AddWordFromLookup(engine, engine->entryRecords[0], next) != nullptr) CompleteNewWord(engine, &next);
    }
    return;
  }
  CompleteNewWord(engine, &engine->wordCount);
}

// Step c of a text-type pass: the lemma takes the paradigm suffix; answers
// the listing characters the word needs.
int32_t AddCodeSuffix(CEngine* engine, int16_t paradigm) {
  CWord* word = GetWordAt(engine, engine->wordCount);
  CHomonym* first = word != nullptr ? word->homonyms.GetAt(0) : nullptr;
  if (first == nullptr) return 0;
  char suffix[16];
  const int digits = FormatCodeSuffix(paradigm, suffix);
  // Measured before the suffix is appended, so the digits are not counted twice. For lemma "casa"
  // and paradigm 25 the lemma becomes "casa", LF, "25" and the answer is 4 + 2 + 503 = 509.
  // FormatServiceOutput later writes the lengthened lemma.
  const int32_t lemmaLength = static_cast<int32_t>(std::strlen(first->lemma));
  AppendSubstring(suffix, 0, static_cast<int>(std::strlen(suffix)), first->lemma, kWordTextMax);
  return lemmaLength + digits + 503;
}

}  // namespace

void BeginWordService(CEngine* engine, const char* word) {
  engine->wordList = new CWordList(engine->outputWords, &engine->wordInfo);
  ResetTokenizer(engine);
  engine->scanPos = 0;
  engine->nextStart = 0;
  engine->insideQuote = 0;
  engine->insideSingleQuote = 0;
  engine->insideBracket = 0;
  engine->wordCount = 1;
  engine->tokenLength = static_cast<int16_t>(std::strlen(word));
  // The whole window is blanked first and the word copied in without its terminator, so blanks
  // follow it directly. For "casa" tokenLength is 4 and windowLength 5, which takes in one of
  // these blanks.
  std::memset(engine->window, ' ', kWindowBlanks);
  engine->window[kWindowBlanks] = '\0';
  std::memcpy(engine->window, word, size_t(engine->tokenLength));
  engine->windowLength = static_cast<int16_t>(engine->tokenLength + 1);
  ResetTokenState(engine);
  // Comes last because the hook is given the filled window and its length.
  engine->sentenceHookAnswer = SentenceTextHook(engine, engine->window, engine->windowLength);
}

void EndWordService(CEngine* engine) {
  delete engine->wordList;
  engine->wordList = nullptr;
  engine->singleWordMode = 0;
}

int16_t LookUpServiceWord(CEngine* engine, const char* keyWord, int16_t* index, char* work, int16_t span,
                          int16_t* paradigm, int32_t type, int32_t* resultIndex) {
  work[0] = '\0';
  *paradigm = 0;
  // Cleared on entry because it is read back as *paradigm at the end; a call in which nothing sets
  // it answers 0.
  engine->lookupScratch = 0;
  *resultIndex = 0;
  bool any = false;
  if (*index == -1) {
    *index = 0;
    char rest[kRestMax + 1];
    // RunWordLookUp has set scanPos to the length of the key word, so rest starts right behind it.
    // For "buenos dias" it is " dias" and blanks, and the joined key is the full phrase again.
    CopySubstring(engine->window, engine->scanPos, kRestMax, rest, kRestMax);
    engine->matchLength = static_cast<int16_t>(std::strlen(rest));
    char key[kKeyMax + 1];
    ConcatStrings(keyWord, rest, key, kKeyMax);
    const int info = type == 4 && engine->lookup2 != nullptr ? QueryWordInfo(engine, key) : -1;
    // The word-information query has given a definite no, so neither the search nor the ending
    // analysis is tried.
    if (info == 0) return 0;
    any = info == 1 || SearchDictionary(engine, key, span, type, resultIndex);
  }
  bool produced = any;
  // The ending analysis also runs after a successful search, and it is the only source of words on
  // later calls, when *index is no longer -1. Its failure does not undo a search result. Type 4
  // skips it, so a second type 4 call answers 0.
  if (*index < engine->tokenLength && type != 4) {
    CopyString(keyWord, work, kServiceWordMax);
    const int16_t r = StripEndingsAndLookUp(engine, work, index, span, static_cast<int16_t>(type));
    if (r != 0 && (span == 0 || engine->matchLength >= span)) produced = true;
    if (!produced) {
      RemoveWordsFrom(engine, engine->wordCount);  // what the failed analysis left
      return 0;
    }
  }
  if (!produced) return 0;
  FinishServiceWord(engine, type);
  *paradigm = engine->lookupScratch;
  *resultIndex = 0;
  return 1;
}

int FormatCodeSuffix(int32_t n, char* suffix) {
  suffix[0] = '\0';
  if (n < 0) return 0;
  // 1000 is the largest number written as it stands: it gives LF and "1000", answer 4. 1001 gives
  // LF and "0", answer 1.
  if (n == 32000 || n > 1000) n = 0;
  const int written = std::snprintf(suffix, 16, "\n%d", static_cast<int>(n));
  return written - 1;
}

int32_t FormatServiceOutput(CEngine* engine, unsigned char* buffer, int32_t length, int32_t at, int32_t type) {
  // Record types continue at offset at, whereas the listing below starts at offset 0 whatever at
  // is.
  if (IsRecordType(type)) return WriteServiceRecords(engine, buffer, length, at, type);
  CServiceWriter out{buffer, length, 0};
  CWordList* list = engine->wordList;
  for (int i = 1; i <= list->Count(); ++i) {
    const CHomonym* first = list->Get(i)->homonyms.GetAt(0);
    if (first == nullptr) continue;
    out.Text(first->lemma, static_cast<int32_t>(std::strlen(first->lemma)));
    out.Byte('\n');
    // The code has a fixed width. Null characters in it become blanks, so the zero byte written
    // after it marks the end of the entry.
    for (int k = 0; k < kGrammarCodeSize; ++k) out.Byte(first->grammarCode[k] != '\0' ? first->grammarCode[k] : ' ');
    out.Byte('\0');
  }
  // Taken before the closing zero byte, which is therefore written but not counted in the answer.
  const int32_t end = out.at;
  out.Byte('\0');
  return end;
}

int32_t RunWordLookUp(CEngine* engine, int32_t dictNumber, const char* word, unsigned char* buffer,
                      int32_t bufferLength, int32_t type) {
  if (type == kServiceSymbols) {
    // The buffer must be longer than the symbol set, not just equal to it; otherwise the answer is
    // 0. No word list is created on this path.
    if (bufferLength <= kSymbolCharCount) return 0;
    std::memcpy(buffer, g_symbolChars, kSymbolCharCount);
    return kSymbolCharCount;
  }
  // The word is measured before it goes into the window.
  if (std::strlen(word) > size_t(kServiceWordMax)) return 0;
  BeginWordService(engine, word);
  engine->lookupAlt = static_cast<int16_t>(dictNumber);
  engine->singleWordMode = 1;
  engine->serviceType = type;

  char keyWord[kServiceWordMax + 1];
  CopyString(word, keyWord, kServiceWordMax);
  int16_t span = 0;
  // The key word is the part before the first blank, and span counts the characters from that
  // blank through the last one. For "buenos dias" blank is 7, last is 6 and span 6 - 6 + 1 = 1;
  // for "a b c" span is 3 - 1 + 1 = 3.
  if (const int blank = FindChar(' ', keyWord)) {
    const int last = FindLastChar(' ', word) - 1;
    keyWord[blank - 1] = '\0';
    span = static_cast<int16_t>(last - static_cast<int>(std::strlen(keyWord)) + 1);
  }
  const int16_t keyLength = static_cast<int16_t>(std::strlen(keyWord));
  engine->scanPos = keyLength;
  CopyString(keyWord, engine->tokenText, kTokenTextSize - 1);
  engine->currentTokenClass = ' ';
  // From here on tokenLength covers the key word only, no longer the whole phrase.
  // LookUpServiceWord compares *index with it.
  engine->tokenLength = keyLength;

  int16_t index = -1;
  int32_t resultIndex = 0;
  int32_t total = 0;
  char work[kServiceWordMax + 1];
  int16_t paradigm = 0;
  // index and resultIndex live outside the loop because they carry the request's progress. The
  // first call that produces nothing ends it.
  for (int pass = 0; pass < kServicePassMax &&
                     LookUpServiceWord(engine, keyWord, &index, work, span, &paradigm, type, &resultIndex) == 1;
       ++pass) {
    engine->scanPos = keyLength;
    if (IsRecordType(type)) {
      total = FormatServiceOutput(engine, buffer, bufferLength, total, type);
      // The record writer has emptied the list, so the increment below brings wordCount back to 1.
      // For the text types the words stay in the list and wordCount moves to the next free
      // position.
      engine->wordCount = 0;
    } else {
      total += AddCodeSuffix(engine, paradigm);
    }
    ResetTokenState(engine);
    engine->matchLength = 0;
    // The searches receive the address of lookupAlt, so the requested dictionary is set again for
    // the next pass.
    engine->lookupAlt = static_cast<int16_t>(dictNumber);
    engine->insideQuote = 0;
    engine->insideSingleQuote = 0;
    ++engine->wordCount;
  }
  engine->singleWordMode = 0;
  if (bufferLength == 0) {
    EndWordService(engine);
    return total;
  }
  // For text types total is still the sum of the AddCodeSuffix sizes and nothing has been written.
  // Records have already been written as far as they fit.
  if (total > bufferLength) {
    EndWordService(engine);
    return engine->lookupMode == 2 ? total : 0;
  }
  // The listing is written once, after all words are known, and its real end offset replaces the
  // estimated total.
  total = IsRecordType(type) ? total : FormatServiceOutput(engine, buffer, bufferLength, total, type);
  EndWordService(engine);
  return total;
}

int32_t RunWordLookUpEx(CEngine* engine, int32_t dictNumber, const char* word, unsigned char* buffer,
                        int32_t bufferLength, int32_t* status, int32_t type) {
  static constexpr int32_t kKnownTypes[] = {0, 1, 2, 3, 4, 5, kServiceSymbols};
  bool known = false;
  for (int32_t t : kKnownTypes) known = known || t == type;
  if (!known) {
    *status = 3;
    return 0;
  }
  *status = 0;
  const int32_t n = RunWordLookUp(engine, dictNumber, word, buffer, bufferLength, type);
  if (n == 0) *status = 1;
  // A size query with bufferLength 0 that finds something also ends here, with status 2 and the
  // needed length.
  if (n > bufferLength) *status = 2;
  return n;
}

}  // namespace es_en
