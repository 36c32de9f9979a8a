/*
 * Asks the dictionary database for one key and converts the answer into a word block and a phrase
 * block. QueryDictionary goes from the extended look-up interface down to the base one, moving on
 * only when a step answers E_NOTIMPL; another result, failure included, is final.
 * QueryDictionaryAlternate takes the same road when lookup2 exists, and otherwise splits the key
 * at its first blank and asks a single dictionary. Both hold a CDictionaryGuard while they query,
 * and the entry objects received are released before returning, so only the blocks and the window
 * outputs carry data out.
 */
#include "engine/spanish_english/lexical/dictionary_query.h"

#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/entry_codec.h"
#include "engine/spanish_english/core/framework.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

// The engine's records and the database's wire records are one layout.
static_assert(sizeof(ShortEntry) == sizeof(DictShortEntry));
// The Wire casts below hand engine memory straight to the database without copying, so a size or
// offset that differs would make it write marks and texts into the wrong fields.
static_assert(sizeof(PhraseWord) == sizeof(DictPhraseWord));
static_assert(offsetof(PhraseWord, mark) == offsetof(DictPhraseWord, mark));
static_assert(offsetof(PhraseWord, secondText) == offsetof(DictPhraseWord, secondText));

namespace {

constexpr int kKeyMax = 255;

DictShortEntry* Wire(ShortEntry* entry) { return reinterpret_cast<DictShortEntry*>(entry); }
DictPhraseWord* Wire(PhraseWord* window) { return reinterpret_cast<DictPhraseWord*>(window); }

// A key that holds '{' followed by a digit stands for a placeholder.
bool IsPlaceholderKey(const char* key) {
  // Each brace is tested, not just the first: "{a{1" counts because of its second brace, while
  // "{a}" does not.
  for (const char* brace = strchr(key, '{'); brace; brace = strchr(brace + 1, '{'))
    if (brace[1] >= '0' && brace[1] <= '9') return true;
  return false;
}

// Nulling the pointer lets the same variable serve as an out parameter again and makes a second
// release harmless.
template <class T>
void Release(T** object) {
  if (*object) (*object)->Release();
  *object = nullptr;
}

// Reads the entry objects that came back into their blocks and releases them.
void TakeEntryObjects(IDictionaryEntry** word, IDictionaryEntry** phrase, EntryBlock* wordBlock,
                      EntryBlock* phraseBlock) {
  if (*word) ReadEntryObject(*word, wordBlock);
  if (*phrase) ReadEntryObject(*phrase, phraseBlock);
  Release(word);
  Release(phrase);
}

// Step 3: the look-up interfaces; E_NOTIMPL means "ask the base interface".
HRESULT QueryLookup(CEngine* e, const char* key, int32_t alternate, EntryBlock* word,
                    EntryBlock* phrase, int16_t* dictNumber, const QueryWindow* w) {
  IDictionaryEntry* wordObject = nullptr;
  IDictionaryEntry* phraseObject = nullptr;
  HRESULT hr;
  if (!w) {
    hr = e->lookup->LookUpEntries(key, alternate, &wordObject, &phraseObject, dictNumber);
  } else {
    hr = E_NOTIMPL;
    // Only this call receives lookupFlags and resultIndex; the calls it falls back to leave both
    // as the caller set them.
    if (e->lookup2)
      hr = e->lookup2->LookUpEx(key, alternate, &wordObject, &phraseObject, dictNumber, w->found,
                                Wire(w->window), w->windowCount, w->count, w->matchLength,
                                w->lookupFlags, w->resultIndex, nullptr, nullptr);
    if (hr == E_NOTIMPL) {
      // Objects handed out along with E_NOTIMPL must be released before the same pointers are
      // reused, or their references would be lost.
      TakeEntryObjects(&wordObject, &phraseObject, word, phrase);
      hr = e->lookup->LookUpPhraseEntries(key, alternate, &wordObject, &phraseObject, dictNumber,
                                          w->found, Wire(w->window), w->windowCount, w->count,
                                          w->matchLength);
    }
  }
  TakeEntryObjects(&wordObject, &phraseObject, word, phrase);
  return hr;
}

// Step 4: the base interface's short entries.
HRESULT QueryBase(CEngine* e, const char* key, int32_t alternate, EntryBlock* word,
                  EntryBlock* phrase, int16_t* dictNumber, const QueryWindow* w) {
  if (!e->dictionary) return E_UNEXPECTED;
  ShortEntry wordEntry{}, phraseEntry{};
  HRESULT hr = w ? e->dictionary->LookUpPhrase(key, alternate, Wire(&wordEntry), Wire(&phraseEntry),
                                               dictNumber, w->found, Wire(w->window), w->windowCount,
                                               w->count, w->matchLength)
                 : e->dictionary->LookUp(key, alternate, Wire(&wordEntry), Wire(&phraseEntry),
                                         dictNumber);
  // The conversion also runs after a failure, so the blocks are overwritten either way and the
  // caller must go by the result code.
  ShortEntryToBlock(&wordEntry, word);
  ShortEntryToBlock(&phraseEntry, phrase);
  return hr;
}

bool ReportsEntry(IDictionaryEntry* entry) {
  int32_t exists = 0;
  return entry && entry->IsValid(&exists) == S_OK && exists != 0;
}

// Step 4 of the alternate query: the key split into word and rest.
HRESULT QueryPair(CEngine* e, IDictionary* dictionary, const char* word, const char* rest,
                  EntryBlock* wordBlock, EntryBlock* phraseBlock, const QueryWindow* w,
                  bool* windowAnswered) {
  IDictionaryEntry* entry = nullptr;
  IDictionaryEntry* phraseEntry = nullptr;
  IDictionaryPhrase* phrase = nullptr;
  HRESULT hr;
  if (w && w->found && dictionary->QueryInterface(IID_IDictionaryPhrase, reinterpret_cast<void**>(&phrase)) == S_OK &&
      phrase) {
    hr = phrase->LookUpPairInWindow(word, rest, 1, 0, &entry, &phraseEntry, w->found,
                                    Wire(e->phraseWords), w->windowCount, w->count, w->matchLength);
    // The database had the engine's window to write in, so each slot may now hold a mark; a lower
    // value would let a later look-up skip slots that need clearing.
    e->phraseWordsClearFrom = kPhraseWordMax;
    *windowAnswered = true;
  } else {
    hr = dictionary->LookUpPair(word, rest, 1, 0, &entry, &phraseEntry);
  }
  Release(&phrase);
  if (hr == S_OK && entry) {
    hr = ReadEntryObject(entry, wordBlock);
    if (hr == S_OK) {
      // A phrase with a headword is enough for S_OK. Without one the answer rests on the word
      // entry alone, which must report that it exists, else the result is S_FALSE.
      bool withPhrase = phraseEntry && ReadEntryObject(phraseEntry, phraseBlock) == S_OK &&
                        phraseBlock->headword[0] != 0;
      if (!withPhrase) {
        phraseBlock->headword[0] = 0;
        hr = ReportsEntry(entry) ? S_OK : S_FALSE;
      }
    }
  } else if (hr == S_OK) {
    hr = S_FALSE;
  }
  Release(&entry);
  Release(&phraseEntry);
  return hr;
}

// Step 5 of the alternate query: one word.
HRESULT QueryWord(IDictionary* dictionary, const char* word, EntryBlock* wordBlock) {
  IDictionaryEntry* entry = nullptr;
  HRESULT hr = dictionary->LookUpWord(word, &entry);
  if (hr == S_OK && entry) hr = ReadEntryObject(entry, wordBlock);
  // Existence is asked before the release, which nulls the pointer. A missing or invalid entry
  // gives S_FALSE even when the look-up itself returned an error.
  bool exists = ReportsEntry(entry);
  Release(&entry);
  return exists ? hr : S_FALSE;
}

}  // namespace

HRESULT ReadEntryObject(IDictionaryEntry* entry, EntryBlock* block) {
  IDictionaryEntry2* entry2 = nullptr;
  if (entry->QueryInterface(IID_IDictionaryEntry2, reinterpret_cast<void**>(&entry2)) == S_OK && entry2) {
    // The pairs are filled as one flat run of 2 * kBlockPairs values starting at the first code,
    // so their layout must stay contiguous.
    HRESULT hr = entry2->GetBlock(kHeadwordSize, block->headword, kRecordCodeSize, block->grammarCode,
                                  2 * kBlockPairs, &block->pairs[0].code, kBlockTextSize,
                                  block->translation, sizeof block->partB, block->partB,
                                  sizeof block->partA, block->partA);
    entry2->Release();
    // Only E_NOTIMPL leads on to the short entry; other failures go back to the caller.
    if (hr != E_NOTIMPL) return hr;
  }
  ShortEntry shortEntry{};
  HRESULT hr = entry->GetShortEntry(Wire(&shortEntry));
  ShortEntryToBlock(&shortEntry, block);
  return hr;
}

HRESULT QueryDictionary(CEngine* e, const char* key, int32_t alternate, EntryBlock* word,
                        EntryBlock* phrase, int16_t* dictNumber, const QueryWindow* w) {
  CDictionaryGuard guard(e);
  if (IsPlaceholderKey(key)) {
    // The found byte arrives holding a request preset such as 16, which would read as a match if
    // it stayed.
    if (w && w->found) *w->found = 0;
    return S_FALSE;
  }
  // An empty phrase headword is what callers read as "no phrase", so it must be set before a path
  // that may bring no phrase object.
  word->headword[0] = phrase->headword[0] = 0;
  if (e->lookup) {
    HRESULT hr = QueryLookup(e, key, alternate, word, phrase, dictNumber, w);
    if (hr != E_NOTIMPL) return hr;
  }
  return QueryBase(e, key, alternate, word, phrase, dictNumber, w);
}

HRESULT QueryDictionaryAlternate(CEngine* e, const char* key, int32_t alternate, EntryBlock* word,
                                 EntryBlock* phrase, int16_t* dictNumber, const QueryWindow* w) {
  if (alternate == 0) return S_FALSE;
  CDictionaryGuard guard(e);
  // QueryDictionary constructs its own guard while this one is held, so the guard must allow
  // nesting.
  if (e->lookup2) return QueryDictionary(e, key, alternate, word, phrase, dictNumber, w);
  word->headword[0] = phrase->headword[0] = 0;
  IDictionary* dictionary = nullptr;
  HRESULT hr = e->dictionary ? e->dictionary->GetDictionary(*dictNumber, &dictionary) : E_UNEXPECTED;
  bool windowAnswered = false;
  if (hr == S_OK && dictionary) {
    char text[kKeyMax + 1];
    // strncpy writes no terminator when the key has 255 characters or more, hence the explicit
    // NUL; longer keys are cut there.
    std::strncpy(text, key, kKeyMax);
    text[kKeyMax] = 0;
    // Trailing blanks go first, so that "casa " is asked as one word and not as a pair with an
    // empty rest. "casa blanca" becomes "casa" and "blanca".
    for (size_t n = strlen(text); n > 0 && text[n - 1] == ' '; --n) text[n - 1] = 0;
    char* blank = strchr(text, ' ');
    if (blank) {
      *blank = 0;
      hr = QueryPair(e, dictionary, text, blank + 1, word, phrase, w, &windowAnswered);
    } else {
      hr = QueryWord(dictionary, text, word);
    }
  } else if (hr == S_OK) {
    hr = S_FALSE;
  }
  Release(&dictionary);
  // Without a window call the outputs are derived from the result: a phrase headword "blanca"
  // gives match length 6, window count 1 and found 1, and a miss sets all three to 0.
  if (w && !windowAnswered) {
    bool found = hr == S_OK;
    if (w->matchLength) *w->matchLength = static_cast<int16_t>(found ? strlen(phrase->headword) : 0);
    if (w->windowCount) *w->windowCount = found ? 1 : 0;
    if (w->found) *w->found = found ? 1 : 0;
  }
  return hr;
}

}  // namespace es_en
