// The marker filters and the linked-word search over a sentence of 60 word
// records: every transfer rule calls them many times, and each filter parses
// and writes back one or two translation texts.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace {

using namespace en_es;

// Every third word is linked to the word after it.
void BuildSentence(CEngine* e) {
  SentenceBuilder builder(e);
  for (int k = 0; k < 60; ++k) {
    std::string mark = k % 3 == 0 ? " 1320=" + std::string(1, char('A' + k / 3)) : "";
    if (k % 3 == 1) mark = " 1320=" + std::string(1, char('A' + k / 3));
    builder.Word("n0" + mark + " | m\tcasa/100/1 & de/32000/0 ; mesa/101/1 ; \x06\tsilla/102/1");
  }
  builder.Build();
}

void BM_FilterVariantsByMarker(benchmark::State& state) {
  EnginePtr engine = MakeTestEngine();
  for (auto _ : state) {
    state.PauseTiming();
    BuildSentence(engine.get());
    state.ResumeTiming();
    for (int16_t i = 1; i <= 60; ++i) benchmark::DoNotOptimize(FilterVariantsByMarker(engine.get(), 1, 'm', i));
  }
}
BENCHMARK(BM_FilterVariantsByMarker);

void BM_WordHasVariantMarker(benchmark::State& state) {
  EnginePtr engine = MakeTestEngine();
  BuildSentence(engine.get());
  for (auto _ : state)
    for (int16_t i = 1; i <= 60; ++i) benchmark::DoNotOptimize(WordHasVariantMarker(engine.get(), i, '\x06'));
}
BENCHMARK(BM_WordHasVariantMarker);

void BM_FindLinkedWord(benchmark::State& state) {
  EnginePtr engine = MakeTestEngine();
  BuildSentence(engine.get());
  for (auto _ : state)
    for (int16_t i = 1; i <= 60; ++i) benchmark::DoNotOptimize(FindLinkedWord(engine.get(), i));
}
BENCHMARK(BM_FindLinkedWord);

}  // namespace
