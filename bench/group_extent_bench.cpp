// The group extent test, the group scanner and the group-start search over a
// sentence of 60 word records: FindGroupStart runs one scan per candidate
// start, so it is the one to watch.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/groups/group_scanner.h"
#include "engine/english_spanish/groups/group_search.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace {

using namespace en_es;

// "the big old dog of the man, and two red cars in the street saw very ..."
const std::vector<std::string> kPattern = {"t00e", "a0",   "a0",   "n00e", "p0 5=h", "t00e", "n00e", ",0",
                                           "c0",   "h0",   "a0",   "n00m", "p0",     "t00e", "n00e", "v0",
                                           "d0 6=g", "a0", "n00m", "c0"};

EnginePtr BuildSentence() {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (int k = 0; k < 3; ++k)
    for (const std::string& w : kPattern) builder.Word(w);
  builder.Build();
  return engine;
}

void BM_IsGroupOfType(benchmark::State& state) {
  EnginePtr engine = BuildSentence();
  const int type = static_cast<int>(state.range(0));
  for (auto _ : state) {
    int sum = 0;
    for (int16_t s = 1; s <= engine->wordCount; ++s) sum += IsGroupOfType(engine.get(), type, 3, s, 0, 0);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * engine->wordCount);
}
BENCHMARK(BM_IsGroupOfType)->Arg(0)->Arg(4)->Arg(6);

void BM_ScanGroup(benchmark::State& state) {
  EnginePtr engine = BuildSentence();
  for (auto _ : state) {
    int16_t sum = 0;
    for (int16_t s = 1; s <= engine->wordCount; ++s) {
      GroupIterator it;
      InitGroupIterator(&it, s, nullptr);
      ScanGroup(engine.get(), &it, engine->wordCount, 0);
      sum = int16_t(sum + it.groupEnd);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * engine->wordCount);
}
BENCHMARK(BM_ScanGroup);

// With the finalisation, which changes the words: every run starts from a
// fresh copy of the sentence (the copy is not timed).
void BM_ScanGroupFrom(benchmark::State& state) {
  EnginePtr engine = BuildSentence();
  std::vector<WordRecord> saved(engine->words, engine->words + engine->wordCount + 1);
  char code[kCodeSize + 1];
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(engine->words, saved.data(), saved.size() * sizeof(WordRecord));
    state.ResumeTiming();
    int16_t position = 1;
    while (position <= engine->wordCount) {
      int16_t before = 0, end = 0;
      const int16_t at = position;
      ScanGroupFrom(engine.get(), &position, &before, &end, code, engine->wordCount);
      if (position <= at) position = int16_t(at + 1);
    }
    benchmark::DoNotOptimize(code[0]);
  }
}
BENCHMARK(BM_ScanGroupFrom);

void BM_FindGroupStart(benchmark::State& state) {
  EnginePtr engine = BuildSentence();
  const int flags = static_cast<int>(state.range(0));
  for (auto _ : state) {
    int sum = 0;
    for (int16_t end = 1; end <= engine->wordCount; ++end) sum += FindGroupStart(engine.get(), end, flags, nullptr);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * engine->wordCount);
}
BENCHMARK(BM_FindGroupStart)->Arg(0)->Arg(1);

}  // namespace
