/*
 * Opens a built dictionary through its component module and copies entries out into plain
 * structures that tests can compare. Open obtains the database and then its look-up interface, and
 * both must be there before Entries is called. Entries walks the matches of a key, FindEntry picks
 * one by class letter, and TranslationOf takes a homonym's first part out of a copied entry. The
 * engine helpers at the end work on the same database but hold a reference of their own.
 */
#include "built_dictionary.h"

#include "engine/spanish_english/core/engine.h"

namespace es_en {

namespace {

constexpr int kHeadwordSize = 128;
constexpr int kCodeSize = 1024;
constexpr int kPairValues = 256;
constexpr int kTextSize = 1024;

// QueryInterface hands over a new reference, which is released on success and failure alike. `out`
// is changed only once the whole block has been read. The headword and the two part texts are
// fetched because the call takes them, then dropped.
bool ReadEntry(IDictionaryEntry* entry, BuiltEntry* out) {
  void* block = nullptr;
  if (entry->QueryInterface(IID_IDictionaryEntry2, &block) != S_OK) return false;
  auto* full = static_cast<IDictionaryEntry2*>(block);
  char headword[kHeadwordSize], code[kCodeSize], text[kTextSize], partB[64], partA[kHeadwordSize];
  int16_t pairs[kPairValues];
  const bool ok = full->GetBlock(kHeadwordSize, headword, kCodeSize, code, kPairValues, pairs, kTextSize,
                                 text, sizeof partB, partB, kHeadwordSize, partA) == S_OK;
  full->Release();
  if (!ok) return false;
  // The code is copied at its full 1024 letters, past any zero byte, so callers can index any
  // position. The text ends at its first zero.
  out->code.assign(code, kCodeSize);
  out->text = text;
  out->pairs.clear();
  // A zero code ends the list, while a zero form does not: 12, 0, 7, 1, 0 gives (12, 0) and (7,
  // 1). The bound i + 1 keeps the second value of a pair inside the array.
  for (int i = 0; i + 1 < kPairValues && pairs[i] != 0; i += 2) out->pairs.push_back({pairs[i], pairs[i + 1]});
  return true;
}

}  // namespace

// The module goes last, because the Release calls run code that lives in it. The null checks cover
// an Open that failed part-way or was never called.
CBuiltDictionary::~CBuiltDictionary() {
  if (lookup_) lookup_->Release();
  if (database_) database_->Release();
  if (module_) platform::CloseModule(module_);
}

// On failure, whatever was already obtained stays in the members for the destructor to release.
bool CBuiltDictionary::Open(const char* module, const char* folder, std::string* error) {
  void* out = nullptr;
  if (platform::CreateObjectFromModule(module, CLSID_DictionaryDatabase, IID_IDictionaryBase, &out, &module_,
                                       error) != S_OK) {
    return false;
  }
  database_ = static_cast<IDictionaryBase*>(out);
  if (database_->OpenDatabase("SE", folder, "", "GUEST", nullptr, 0, nullptr, nullptr) != S_OK) {
    *error = std::string("no SE dictionary in ") + folder;
    return false;
  }
  if (database_->QueryInterface(IID_IDictionaryLookup2, &out) != S_OK) {
    *error = "the component has no IDictionaryLookup2";
    return false;
  }
  lookup_ = static_cast<IDictionaryLookup2*>(out);
  return true;
}

// Each call passes back the `result` of the one before to get the next match. If the calls return
// 5, 9 and 0, the look-ups start from 0, 5 and 9 and then stop.
std::vector<BuiltEntry> CBuiltDictionary::Entries(const std::string& key) const {
  std::vector<BuiltEntry> entries;
  int32_t result = 0;
  do {
    IDictionaryEntry* word = nullptr;
    IDictionaryEntry* phrase = nullptr;
    int16_t dictNumber = -1, wordsUsed = 0, matchLength = 0;
    uint8_t found = 16;
    int32_t flags = 0, asked = result;
    DictPhraseWord window[1] = {};
    const HRESULT hr = lookup_->LookUpEx(key.c_str(), 0, &word, &phrase, &dictNumber, &found, window,
                                         &wordsUsed, 0, &matchLength, &flags, &result, nullptr, nullptr);
    int32_t exists = 0;
    BuiltEntry entry;
    if (hr == S_OK && word && word->IsValid(&exists) == S_OK && exists && ReadEntry(word, &entry))
      entries.push_back(entry);
    // Both objects belong to the caller, so the phrase is released too although it is not read.
    if (word) word->Release();
    if (phrase) phrase->Release();
    // `result` must grow with each call. One that stays the same or falls back ends the walk,
    // which would otherwise repeat for ever.
    if (hr != S_OK || result <= asked) break;
  } while (result != 0);
  return entries;
}

bool CBuiltDictionary::FindEntry(const std::string& key, char cls, BuiltEntry* out) const {
  for (const BuiltEntry& entry : Entries(key)) {
    if (entry.code[0] == cls) {
      *out = entry;
      return true;
    }
  }
  return false;
}

// The pairs run over all parts of all homonyms, so the parts skipped must be counted along with
// the text. With "a&b#c#" and homonym 1, the first homonym has one '&' and so two parts: `start`
// becomes 4, `part` 2, and the result is "c" with the third pair.
bool TranslationOf(const BuiltEntry& entry, int homonym, std::string* text, std::pair<int16_t, int16_t>* pair) {
  size_t start = 0, part = 0;
  for (int h = 0; h < homonym; ++h) {
    const size_t end = entry.text.find('#', start);
    if (end == std::string::npos) return false;
    part += 1;
    for (size_t i = start; i < end; ++i) part += entry.text[i] == '&';
    start = end + 1;
  }
  // After the last '#' `start` equals the text size, which is how one homonym too many is noticed.
  // An entry with fewer pairs than parts is refused as well.
  if (start >= entry.text.size() || part >= entry.pairs.size()) return false;
  const size_t end = entry.text.find_first_of("&#", start);
  *text = entry.text.substr(start, end - start);
  // The first part of a homonym carries its short code and note in front.
  const size_t marks = text->find_last_of("\x02\x03");
  if (marks != std::string::npos) text->erase(0, marks + 1);
  *pair = entry.pairs[part];
  return true;
}

CEngine* CreateEngineOver(IDictionaryBase* database) {
  database->AddRef();  // the engine's own reference
  CEngine* engine = CreateEngine(database);
  // Without an engine nobody else would give the added reference back.
  if (engine == nullptr) database->Release();
  return engine;
}

// Accepts null, so the result of a failed CreateEngineOver can be passed on. The dictionary is
// released first because that call still needs the engine.
void DestroyEngineOver(CEngine* engine) {
  if (engine == nullptr) return;
  ReleaseDictionary(engine);
  DestroyEngine(engine);
}

}  // namespace es_en
