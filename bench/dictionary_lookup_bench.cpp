// Look-ups per second of the Spanish-to-English general dictionary: the full
// one (core and imported lexicon, BUILD/data/SE) against the core one alone
// (BUILD/data/SE-core, built when the lexicon is imported; without it both
// runs open the core dictionary). Each iteration looks up one word of a
// fixed mix of frequent, rarer and unknown words with the text after it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iterator>

#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

// Engine text (code page 850): found in the core, found only in the full
// dictionary, inflected, not found.
const char* const kKeys[] = {
    "casa de mis padres", "el perro corre",   "despertador suena",         "ciudades grandes",
    "hoy llueve",         "caracol lento",    "murci\xA0lago negro",       "zzzq no existe",
    "comieron pan",       "sin embargo dijo", "electrodom\x82stico nuevo", "bicicleta roja",
};

IDictionaryLookup2* Open(const char* folder) {
  IDictionaryBase2* base = nullptr;
  platform::ModuleHandle module = nullptr;
  if (platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase, IID_IDictionaryBase2,
                                       reinterpret_cast<void**>(&base), &module) != S_OK ||
      base->OpenDatabaseEx(kOpenModeReadOnly, "SE", folder, folder, "GUEST", nullptr, 0, nullptr, nullptr) != S_OK)
    std::abort();
  return static_cast<IDictionaryLookup2*>(base);
}

void LookUp(benchmark::State& state, IDictionaryLookup2* db) {
  size_t next = 0;
  DictPhraseWord window[kPhraseWindowMax] = {};
  for (auto _ : state) {
    IDictionaryEntry* word = nullptr;
    IDictionaryEntry* phrase = nullptr;
    int16_t dictNumber = 0, used = 100, matchLength = 0;
    uint8_t found = 16;
    int32_t flags = 8, result = 0;
    db->LookUpEx(kKeys[next], 0, &word, &phrase, &dictNumber, &found, window, &used, 1, &matchLength, &flags, &result,
                 nullptr, nullptr);
    benchmark::DoNotOptimize(found);
    if (word) word->Release();
    if (phrase) phrase->Release();
    next = (next + 1) % std::size(kKeys);
  }
  state.SetItemsProcessed(state.iterations());
}

// The first look-up starts reading the keys into memory on a thread of its
// own and the store answers until then: a second of look-ups first, so the
// rate measured is the one a long text gets.
IDictionaryLookup2* Warm(IDictionaryLookup2* db) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  for (size_t next = 0; std::chrono::steady_clock::now() < end; next = (next + 1) % std::size(kKeys)) {
    IDictionaryEntry* word = nullptr;
    IDictionaryEntry* phrase = nullptr;
    int16_t dictNumber = 0;
    db->LookUpEntries(kKeys[next], 0, &word, &phrase, &dictNumber);
    if (word) word->Release();
    if (phrase) phrase->Release();
  }
  return db;
}

void BM_FullDictionary(benchmark::State& s) {
  static IDictionaryLookup2* db = Warm(Open(ZELVO_SE_FULL_DIR));
  LookUp(s, db);
}
void BM_CoreDictionary(benchmark::State& s) {
  static IDictionaryLookup2* db = Warm(Open(ZELVO_SE_CORE_DIR));
  LookUp(s, db);
}

BENCHMARK(BM_FullDictionary);
BENCHMARK(BM_CoreDictionary);

}  // namespace

namespace {

// Opening the full dictionary and answering a first look-up: what one short
// translation pays for the in-memory index.
void BM_OpenAndFirstLookUp(benchmark::State& state) {
  for (auto _ : state) {
    IDictionaryLookup2* db = Open(ZELVO_SE_FULL_DIR);
    IDictionaryEntry* word = nullptr;
    IDictionaryEntry* phrase = nullptr;
    int16_t dictNumber = 0;
    db->LookUpEntries("casa grande", 0, &word, &phrase, &dictNumber);
    if (word) word->Release();
    if (phrase) phrase->Release();
    db->Release();
  }
}
BENCHMARK(BM_OpenAndFirstLookUp)->Unit(benchmark::kMillisecond);

}  // namespace
