// The database side of the look-up: one query through the entry-object
// interfaces, the dictionary objects or the short entries of the base, decoded
// into the engine's two records.
#include <cstring>
#include <memory>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"

namespace en_es {
namespace {

constexpr uint8_t kKeySearch = 16;  // the found byte asks for the key search
constexpr char kDroppedGroup = '\xFD';

// Entry objects go back to the component on every path.
struct CEntryRef {
  IDictionaryEntry* p = nullptr;
  ~CEntryRef() {
    if (p != nullptr) p->Release();
  }
};

// True for a '{' directly followed by a digit, as in "pay {2} back". A brace with anything else
// after it is passed over and the search goes on from the next character.
bool IsGapPattern(const char* text) {
  for (const char* c = std::strchr(text, '{'); c != nullptr; c = std::strchr(c + 1, '{'))
    if (c[1] >= '0' && c[1] <= '9') return true;
  return false;
}

void ShortToBlocks(const ShortEntry& word, const ShortEntry& phrase, EntryBlock* a, EntryBlock* b) {
  ShortEntryToBlock(&word, a);
  ShortEntryToBlock(&phrase, b);
}

}  // namespace

// Returns 0 when the block was filled and 1 when it was not. The block is zeroed before anything
// is asked, so a null entry or a failed read leaves it empty. The full block interface is
// preferred, and the short entry is used only if the object does not offer it.
int16_t ReadEntryObject(IDictionaryEntry* entry, EntryBlock* block) {
  std::memset(block, 0, sizeof(EntryBlock));
  if (entry == nullptr) return 1;
  IDictionaryEntryBlock* full = nullptr;
  if (entry->QueryInterface(IID_IDictionaryEntryBlock, reinterpret_cast<void**>(&full)) == S_OK && full != nullptr) {
    // The pairs are passed as one flat run of numbers, two per slot, starting at the first slot's
    // paradigm. The layout of the pair struct is therefore part of this call.
    const HRESULT hr = full->GetBlock(kHeadwordSize, block->headword, kBlockCodeSize, block->code,
                                      kBlockPairSlots * 2, &block->pairs[0].paradigm, kBlockTextSize,
                                      block->translation, sizeof(block->extra1), block->extra1,
                                      sizeof(block->extra2), block->extra2);
    full->Release();
    if (hr == S_OK) return 0;
    // A failed call may have filled some of the fields, so the block is cleared again. There is no
    // fallback to the short entry from here.
    std::memset(block, 0, sizeof(EntryBlock));
    return 1;
  }
  ShortEntry shortEntry = {};
  if (entry->GetShortEntry(&shortEntry) != S_OK) return 1;
  ShortEntryToBlock(&shortEntry, block);
  return 0;
}

// Tries the extended look-up, then the plain look-up interface, then the dictionary object. Only
// E_NOTIMPL passes the query on to the next one; any other failure ends it with 1. A null status
// asks for the simple query without phrase words.
int16_t FetchEntryBlocks(CEngine* engine, const char* text, int alternate, EntryBlock* word, EntryBlock* phrase,
                         int16_t* dictNumber, uint8_t* status, PhraseWordSlot* words, int16_t* wordCount,
                         int16_t count, int16_t* matchLength, int32_t* options, int32_t* resultIndex) {
  HRESULT hr = E_NOTIMPL;
  int16_t unusedLength = 0;
  // Gives the phrase queries a place to write when the caller does not want the length.
  if (matchLength == nullptr) matchLength = &unusedLength;
  if (engine->lookup != nullptr) {
    CEntryRef a, b;
    if (status == nullptr) {
      hr = engine->lookup->LookUpEntries(text, alternate, &a.p, &b.p, dictNumber);
    } else {
      *status = kKeySearch;
      if (engine->lookup2 != nullptr)
        hr = engine->lookup2->LookUpEx(text, alternate, &a.p, &b.p, dictNumber, status, words, wordCount, count,
                                       matchLength, options, resultIndex, nullptr, nullptr);
      // The status byte carries the request in and the answer out, so it is set again in case the
      // extended call has changed it.
      if (engine->lookup2 == nullptr || hr == E_NOTIMPL) {
        *status = kKeySearch;
        hr = engine->lookup->LookUpPhraseEntries(text, alternate, &a.p, &b.p, dictNumber, status, words,
                                                 wordCount, count, matchLength);
      }
    }
    if (hr != E_NOTIMPL) {
      // A failed query's blocks are not read. A block with an entry object is
      // cleared as it is read; the phrase block without one is read only as
      // far as its headword's first letter.
      if (hr != S_OK) return 1;
      if (a.p != nullptr) ReadEntryObject(a.p, word);
      else std::memset(word, 0, sizeof(EntryBlock));
      if (b.p != nullptr) ReadEntryObject(b.p, phrase);
      else phrase->headword[0] = '\0';
      return 0;
    }
  }
  // Reached without a look-up interface or after E_NOTIMPL. Both blocks are cleared first, so the
  // failing returns below leave them empty.
  std::memset(word, 0, sizeof(EntryBlock));
  std::memset(phrase, 0, sizeof(EntryBlock));
  if (engine->dictionary == nullptr) return 1;
  ShortEntry a = {}, b = {};
  if (status != nullptr) {
    *status = kKeySearch;
    hr = engine->dictionary->LookUpPhrase(text, alternate, &a, &b, dictNumber, status, words, wordCount, count,
                                          matchLength);
  } else {
    hr = engine->dictionary->LookUp(text, alternate, &a, &b, dictNumber);
  }
  if (hr != S_OK) return 1;
  ShortToBlocks(a, b, word, phrase);
  return 0;
}

// With the extended interface the query goes there unchanged. Otherwise it asks just the
// dictionary numbered *dictNumber, which must be set beforehand, and leaves options and
// resultIndex untouched.
int16_t FetchAlternateEntry(CEngine* engine, const char* text, int alternate, EntryBlock* word, EntryBlock* phrase,
                            int16_t* dictNumber, uint8_t* status, PhraseWordSlot* words, int16_t* wordCount,
                            int16_t count, int16_t* matchLength, int32_t* options, int32_t* resultIndex) {
  if (!alternate) return 1;
  if (engine->lookup2 != nullptr)
    return FetchEntryBlocks(engine, text, alternate, word, phrase, dictNumber, status, words, wordCount, count,
                            matchLength, options, resultIndex);
  std::memset(word, 0, sizeof(EntryBlock));
  std::memset(phrase, 0, sizeof(EntryBlock));
  // Failures of the direct route zero the outputs the caller supplied. The word block may already
  // be filled by then, so callers must go by the return value.
  auto fail = [&]() -> int16_t {
    if (status != nullptr) *status = 0;
    if (wordCount != nullptr) *wordCount = 0;
    if (matchLength != nullptr) *matchLength = 0;
    return 1;
  };
  if (engine->dictionary == nullptr) return fail();
  IDictionary* object = nullptr;
  if (engine->dictionary->GetDictionary(*dictNumber, &object) != S_OK || object == nullptr) return fail();
  char key[kLookupKeyMax + 1];
  std::strncpy(key, text, kLookupKeyMax);
  // strncpy writes no terminator when the text has kLookupKeyMax characters or more; longer text
  // is cut.
  key[kLookupKeyMax] = '\0';
  // Trailing blanks must go before the split, or "give " would become a pair with an empty second
  // half.
  for (size_t n = std::strlen(key); n > 0 && key[n - 1] == ' '; --n) key[n - 1] = '\0';
  // Splits at the first blank only: "give up smoking" is asked as "give" and "up smoking".
  char* blank = std::strchr(key, ' ');
  CEntryRef a, b;
  HRESULT hr;
  if (blank != nullptr) {
    *blank = '\0';
    IDictionaryPhrase* phraseObject = nullptr;
    if (status != nullptr &&
        object->QueryInterface(IID_IDictionaryPhrase, reinterpret_cast<void**>(&phraseObject)) == S_OK &&
        phraseObject != nullptr) {
      *status = kKeySearch;
      hr = phraseObject->LookUpPairInWindow(key, blank + 1, 1, 0, &a.p, &b.p, status, words, wordCount, count,
                                            matchLength);
      phraseObject->Release();
    } else {
      hr = object->LookUpPair(key, blank + 1, 1, 0, &a.p, &b.p);
    }
  } else {
    hr = object->LookUpWord(key, &a.p);
  }
  object->Release();
  if (hr != S_OK || a.p == nullptr || ReadEntryObject(a.p, word) != 0) return fail();
  // Without a readable phrase the word has to stand alone, and it counts only if the entry object
  // reports itself valid. Single-word keys always come this way, as b stays null for them.
  if (b.p == nullptr || ReadEntryObject(b.p, phrase) != 0) {
    std::memset(phrase, 0, sizeof(EntryBlock));
    int32_t exists = 0;
    if (a.p->IsValid(&exists) != S_OK || exists == 0) return fail();
  }
  // These values replace whatever the pair search stored. The length is that of the phrase
  // headword, so it is 0 when only the word was found.
  if (status != nullptr) {
    *status = 1;
    if (wordCount != nullptr) *wordCount = 1;
    if (matchLength != nullptr) *matchLength = static_cast<int16_t>(strnlen(phrase->headword, kHeadwordSize - 1));
  }
  return 0;
}

// For each \x02 mark, removes the text before it back to the previous '#' or the start of the
// string, and the mark too. A tab in that stretch limits the cut to what follows the first tab:
// "x#a\tb\x02c" becomes "x#a\tc", while "x#b\x02c" becomes "x#c".
void RemoveFrontParts(char* translation) {
  for (char* mark = std::strchr(translation, '\x02'); mark != nullptr; mark = std::strchr(translation, '\x02')) {
    char* start = mark;
    while (start > translation && start[-1] != '#') --start;
    char* tab = static_cast<char*>(std::memchr(start, '\t', size_t(mark - start)));
    if (tab != nullptr) start = tab + 1;
    // The ranges overlap, hence memmove; the extra 1 carries the terminator along. Each pass
    // removes one mark, so the loop ends.
    std::memmove(start, mark + 1, std::strlen(mark + 1) + 1);
  }
}

// Returns 0 once the word's record is filled, with or without a phrase. The phrase record is not
// touched when no phrase came back, so the caller has to clear it before the call.
int16_t FetchDictionaryEntry(CEngine* engine, const char* text, int alternate, DictEntryRecord* entry,
                             LookupRecord* phrase, int16_t* dictNumber, uint8_t* status, PhraseWordSlot* words,
                             int16_t* wordCount, int16_t count, int16_t* matchLength, int flags, int32_t* options,
                             int32_t* resultIndex) {
  if (IsGapPattern(text)) {
    if (status != nullptr) *status = 0;
    return 1;
  }
  // These blocks belong to the engine and are overwritten by the next fetch; the results must be
  // decoded before then.
  EntryBlock* blocks = engine->answerBlocks;
  int16_t result;
  if (flags & kLookupExpression) {
    // Reset before the query so that every early return leaves 0; the real length is set only
    // after the phrase has been decoded.
    engine->expressionLength = 0;
    result = FetchEntryBlocks(engine, text, 0, &blocks[0], &blocks[1], dictNumber, status, words, wordCount, count,
                              matchLength, options, resultIndex);
  } else if (flags & kLookupPlain) {
    // The plain query passes null for status and the phrase outputs, so status and length are
    // worked out here from the blocks.
    if (status != nullptr) *status = 0;
    result = alternate ? FetchAlternateEntry(engine, text, alternate, &blocks[0], &blocks[1], dictNumber, nullptr,
                                             nullptr, nullptr, 0, nullptr, options, resultIndex)
                       : FetchEntryBlocks(engine, text, 0, &blocks[0], &blocks[1], dictNumber, nullptr, nullptr,
                                          nullptr, 0, nullptr, options, resultIndex);
    if (result == 0) {
      if (status != nullptr) *status = 1;
      if (matchLength != nullptr) *matchLength = static_cast<int16_t>(strnlen(blocks[1].headword, kHeadwordSize - 1));
    }
  } else {
    result = alternate ? FetchAlternateEntry(engine, text, alternate, &blocks[0], &blocks[1], dictNumber, status,
                                             words, wordCount, count, matchLength, options, resultIndex)
                       : FetchEntryBlocks(engine, text, 0, &blocks[0], &blocks[1], dictNumber, status, words,
                                          wordCount, count, matchLength, options, resultIndex);
  }
  if (result != 0) return result;
  if (BlockToDictEntryRecord(&blocks[0], entry) != 0) return 1;
  NumberDictEntryGroups(engine, entry);
  if (!(flags & kLookupExpression)) entry->dictNumber = *dictNumber;
  // Word info mode keeps the variants and front parts that are otherwise taken out.
  if (!engine->wordInfoMode) {
    FilterDictEntryVariantsByMarker(engine, entry, kDroppedGroup);
    RemoveFrontParts(entry->translation);
  }
  if (blocks[1].headword[0] == '\0') return 0;
  // A phrase that cannot be decoded does not spoil the answer, since the word's record is already
  // complete.
  if (BlockToLookupRecord(&blocks[1], phrase) != 0) return 0;
  NumberLookupGroups(engine, phrase);
  if (!(flags & kLookupExpression)) phrase->dictNumber = *dictNumber;
  if (!engine->wordInfoMode) {
    FilterRawEntryVariantsByMarker(engine, phrase, kDroppedGroup);
    RemoveFrontParts(phrase->translation);
  }
  if (flags & kLookupExpression) engine->expressionLength = static_cast<int16_t>(std::strlen(phrase->headword));
  return 0;
}

}  // namespace en_es
