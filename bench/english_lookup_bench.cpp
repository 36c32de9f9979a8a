// Look-ups per second of LookUpEntryText over the English-to-Spanish
// dictionary of the build (BUILD/data/ES): each iteration looks up one word
// of a fixed list of inflected forms (plurals, pasts, participles, -ing
// forms, comparatives, possessives), with the readings of the lexical stage.
#include <benchmark/benchmark.h>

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

en_es::CEngine* OpenEngine() {
  IDictionaryBase* base = nullptr;
  platform::ModuleHandle module = nullptr;
  if (platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase, IID_IDictionaryBase,
                                       reinterpret_cast<void**>(&base), &module) != S_OK ||
      base->OpenDatabase("ES", ZELVO_ES_DATA_DIR, ZELVO_ES_DATA_DIR, "GUEST", nullptr, 0, nullptr, nullptr) != S_OK ||
      en_es::LoadDataFiles(base, ZELVO_ES_DATA_DIR, "ES") != 0)
    std::abort();
  en_es::InstallFormReadings();
  en_es::CEngine* engine = en_es::CreateEngine(base);
  if (engine == nullptr) std::abort();
  return engine;
}

void BM_InflectedWords(benchmark::State& state) {
  static en_es::CEngine* engine = OpenEngine();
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
BENCHMARK(BM_InflectedWords);

}  // namespace
