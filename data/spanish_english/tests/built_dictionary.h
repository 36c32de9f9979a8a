// The direction's built dictionary, opened through the dictionary component
// as the host opens it, for the data tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

class CEngine;

// One entry of a key: its grammar code (1024 letters), its (code, form) pairs
// and its translation text (parts joined by '&', each homonym closed by '#').
struct BuiltEntry {
  std::string code;
  std::vector<std::pair<int16_t, int16_t>> pairs;
  std::string text;
};

class CBuiltDictionary {
 public:
  CBuiltDictionary() = default;
  ~CBuiltDictionary();
  CBuiltDictionary(const CBuiltDictionary&) = delete;
  CBuiltDictionary& operator=(const CBuiltDictionary&) = delete;

  // Loads the component and opens the direction "SE" of `folder`; the error
  // text says why not.
  bool Open(const char* module, const char* folder, std::string* error);

  // Every entry whose headword is `key` (engine text), in source order.
  std::vector<BuiltEntry> Entries(const std::string& key) const;
  // The first entry of `key` whose class letter is `cls`; false when none.
  bool FindEntry(const std::string& key, char cls, BuiltEntry* out) const;

  IDictionaryBase* database() const { return database_; }

 private:
  platform::ModuleHandle module_ = nullptr;
  IDictionaryBase* database_ = nullptr;
  IDictionaryLookup2* lookup_ = nullptr;
};

// An engine over the dictionary with its own reference, as a translator
// holds it, and its end.
CEngine* CreateEngineOver(IDictionaryBase* database);
void DestroyEngineOver(CEngine* engine);

// The first translation part of homonym `homonym` (0-based) of an entry: its
// text and its (code, form) pair; false when the entry has fewer homonyms.
bool TranslationOf(const BuiltEntry& entry, int homonym, std::string* text,
                   std::pair<int16_t, int16_t>* pair);

}  // namespace es_en
