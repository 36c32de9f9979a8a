// Look-ups per second of LookUpEntryText over the English-to-Spanish
// dictionary of the build: the full one (core and imported lexicon,
// BUILD/data/ES) against the core one alone (BUILD/data/ES-core, built when
// the lexicon is imported; without it both runs open the core dictionary).
// Each iteration looks up one word of a fixed list of inflected forms
// (plurals, pasts, participles, -ing forms, comparatives, possessives), with
// the readings of the lexical stage.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iterator>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "platform/com/module_loader.h"

namespace {

const char* const kWords[] = {
    "books", "children", "flies",  "ladies", "boys'", "taken", "going", "were",   "saw",   "slid",
    "bitten", "hidden",  "taller", "better", "best",  "puts",  "printed", "walked", "cities", "knives",
};

// An engine over the dictionary of `folder`; the table files are data/ES's.
en_es::CEngine* OpenEngine(const char* folder) {
  IDictionaryBase* base = nullptr;
  platform::ModuleHandle module = nullptr;
  if (platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase, IID_IDictionaryBase,
                                       reinterpret_cast<void**>(&base), &module) != S_OK ||
      base->OpenDatabase("ES", folder, folder, "GUEST", nullptr, 0, nullptr, nullptr) != S_OK ||
      en_es::LoadDataFiles(base, ZELVO_ES_DATA_DIR, "ES") != 0)
    std::abort();
  en_es::InstallFormReadings();
  en_es::CEngine* engine = en_es::CreateEngine(base);
  if (engine == nullptr) std::abort();
  return engine;
}

void LookUp(benchmark::State& state, en_es::CEngine* engine) {
  size_t next = 0;
  en_es::DictEntryRecord entry;
  en_es::LookupRecord phrase;
  for (auto _ : state) {
    int16_t length = 0, status = 0, dictNumber = -1, used = 0;
    int32_t result = 0;
    en_es::LookUpEntryText(engine, kWords[next], &entry, &phrase, &length, &status, &dictNumber, &used, 0, 0,
                           &result);
    benchmark::DoNotOptimize(status);
    next = (next + 1) % std::size(kWords);
  }
  state.SetItemsProcessed(state.iterations());
}

// The store reads its keys into memory on a thread of its own after the
// first look-up and answers from the file until then: a second of look-ups
// first, so that the rate measured is the one a long text gets.
en_es::CEngine* Warm(en_es::CEngine* engine) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  for (size_t next = 0; std::chrono::steady_clock::now() < end; next = (next + 1) % std::size(kWords)) {
    en_es::DictEntryRecord entry;
    en_es::LookupRecord phrase;
    int16_t length = 0, status = 0, dictNumber = -1, used = 0;
    int32_t result = 0;
    en_es::LookUpEntryText(engine, kWords[next], &entry, &phrase, &length, &status, &dictNumber, &used, 0, 0,
                           &result);
  }
  return engine;
}

void BM_InflectedWords(benchmark::State& state) {
  static en_es::CEngine* engine = Warm(OpenEngine(ZELVO_ES_DATA_DIR));
  LookUp(state, engine);
}
BENCHMARK(BM_InflectedWords);

void BM_InflectedWordsCoreDictionary(benchmark::State& state) {
  static en_es::CEngine* engine = Warm(OpenEngine(ZELVO_ES_CORE_DIR));
  LookUp(state, engine);
}
BENCHMARK(BM_InflectedWordsCoreDictionary);

}  // namespace
