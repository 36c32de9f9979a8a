// The raw queries of the dictionary look-up and their fallback chain across the
// database's interfaces. Internal to the look-up (dictionary_lookup.cpp).
//
// Every query answers 0 when the database gave an entry and non-zero otherwise
// (S_FALSE for nothing found, 1 for a key that is not asked, a failure code).
// E_NOTIMPL from a newer slot falls back to the older one: IDictionaryLookup2
// 40 -> IDictionaryLookup 35 -> IDictionaryBase 25, IDictionaryLookup 34 ->
// IDictionaryBase 16, IDictionaryEntry2 15 -> IDictionaryEntry 11.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/framework.h"
#include "platform/com/com.h"

struct IDictionaryEntry;

namespace es_en {

class CEngine;

// The outputs of a query with the phrase window; null where the query has no
// window ("without found").
struct QueryWindow {
  uint8_t* found;
  PhraseWord* window;
  int16_t* windowCount;
  int16_t count;
  int16_t* matchLength;
  int32_t* lookupFlags;
  int32_t* resultIndex;
};

// The key into the two blocks (both headwords empty first).
HRESULT QueryDictionary(CEngine* engine, const char* key, int32_t alternate, EntryBlock* word,
                        EntryBlock* phrase, int16_t* dictNumber, const QueryWindow* window);

// The alternate query: through IDictionaryLookup2 when held, else through the
// dictionary object of number *dictNumber (IDictionaryBase slot 4). alternate
// 0 answers 1 without asking.
HRESULT QueryDictionaryAlternate(CEngine* engine, const char* key, int32_t alternate,
                                 EntryBlock* word, EntryBlock* phrase, int16_t* dictNumber,
                                 const QueryWindow* window);

// An entry object into a block: its whole block when it offers one, else its
// short entry.
HRESULT ReadEntryObject(IDictionaryEntry* entry, EntryBlock* block);

}  // namespace es_en
