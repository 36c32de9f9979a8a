// The auxiliary-chain builder on long chains ("could have been being
// built"), in probe mode (no word changes, one call per chain start) and in
// full mode (the sentence rebuilt outside the timing). Each call holds seven
// 1536-letter slot codes and a modal chain re-enters the builder.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/verb_chains.h"

namespace {

using namespace en_es;

// could have been being built , will have been eaten .
const std::vector<std::string> kChains = {"v3 | pod/904/1", "v6 | h/901/1", "e1 | x/903/1", "g1 | x/903/1",
                                          "e0 | constru/905/1", ",0", "v2 | @", "i6 | h/901/1",
                                          "e1 | x/903/1", "e0 | com/904/1", ".0"};

EnginePtr BuildSentence() {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : kChains) builder.Word(w);
  builder.Build();
  return engine;
}

void BM_ProbeVerbChain(benchmark::State& state) {
  EnginePtr engine = BuildSentence();
  for (auto _ : state) {
    int sum = 0;
    for (int16_t a = 1; a <= engine->wordCount; ++a) sum += ProbeVerbChain(engine.get(), 1, 0, a, 0);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ProbeVerbChain);

void BM_BuildAuxiliaryGroup(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    EnginePtr engine = BuildSentence();
    state.ResumeTiming();
    for (int16_t a : {int16_t(1), int16_t(7)}) {
      int16_t start = a, first = a, head = a;
      benchmark::DoNotOptimize(BuildAuxiliaryGroup(engine.get(), &start, &first, &head, engine->groups.chainCode, 0));
    }
  }
}
BENCHMARK(BM_BuildAuxiliaryGroup);

}  // namespace
