// Look-ups per second of the dictionary component on the sample dictionaries:
// a word that is there, a word that is not, a phrase key and a window search;
// and the question whether a token begins any entry (slot 41).
#include <benchmark/benchmark.h>

#include <cstring>
#include <cstdlib>

#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

// The component, loaded and opened once for all benchmarks.
IDictionaryLookup2* Database() {
  static IDictionaryLookup2* lookup = [] {
    IDictionaryBase2* base = nullptr;
    platform::ModuleHandle module = nullptr;
    if (platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase, IID_IDictionaryBase2,
                                         reinterpret_cast<void**>(&base), &module) != S_OK ||
        base->OpenDatabaseEx(kOpenModeReadOnly, "SE", ZELVOLDB_SAMPLE_DIR, ZELVOLDB_SAMPLE_DIR, "GUEST",
                             nullptr, 0, nullptr, nullptr) != S_OK)
      std::abort();
    return static_cast<IDictionaryLookup2*>(base);
  }();
  return lookup;
}

void LookUp(benchmark::State& state, const char* key, uint8_t request, const char* const* window) {
  IDictionaryLookup2* db = Database();
  DictPhraseWord words[kPhraseWindowMax] = {};
  for (int i = 0; window && window[i]; ++i) std::strcpy(words[i].text, window[i]);
  for (auto _ : state) {
    IDictionaryEntry* word = nullptr;
    IDictionaryEntry* phrase = nullptr;
    int16_t dictNumber = 0, used = 100, matchLength = 0;
    uint8_t found = request;
    int32_t flags = 8, result = 0;
    db->LookUpEx(key, 0, &word, &phrase, &dictNumber, &found, words, &used, 1, &matchLength, &flags,
                 &result, nullptr, nullptr);
    benchmark::DoNotOptimize(found);
    if (word) word->Release();
    if (phrase) phrase->Release();
  }
  state.SetItemsProcessed(state.iterations());
}

const char* kWindow[] = {"dejar", "muy", "contento", "hoy", nullptr};

void BM_Hit(benchmark::State& s) { LookUp(s, "casa es grande y bonita", 16, nullptr); }
void BM_Miss(benchmark::State& s) { LookUp(s, "zzz es grande y bonita", 16, nullptr); }
void BM_Phrase(benchmark::State& s) { LookUp(s, "tener en cuenta la hora", 16, nullptr); }
void BM_Window(benchmark::State& s) { LookUp(s, "dejar", 23, kWindow); }

void BM_HeadsNothing(benchmark::State& state) {
  IDictionaryLookup2* db = Database();
  for (auto _ : state) benchmark::DoNotOptimize(db->HeadsNothing("zzz", 0, 0));
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_Hit);
BENCHMARK(BM_Miss);
BENCHMARK(BM_Phrase);
BENCHMARK(BM_Window);
BENCHMARK(BM_HeadsNothing);

}  // namespace
