// The main pass with clause preparation and the clause rule set over long
// fixture sentences (about 250 words and 30 predicates in one clause): time
// and heap bytes per sentence.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/clause/clause_preparation.h"
#include "engine/english_spanish/clause/clause_rules.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/main_pass.h"

namespace {

// Only grows: the deletes subtract nothing, so the difference of two readings is the bytes
// requested in between, not the memory still held. Atomic because operator new can run on several
// threads.
std::atomic<long long> g_heapBytes{0};

}  // namespace

// Replaces the allocator of the whole program, so allocations made inside the engine count too. A
// zero size asks malloc for one byte, since malloc(0) may return null and would then be thrown as
// bad_alloc.
void* operator new(std::size_t size) {
  g_heapBytes += static_cast<long long>(size);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// Counts the request even when malloc fails, and reports that failure as null instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_heapBytes += static_cast<long long>(size);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every replaced new takes its memory from malloc, so each form of delete has to give it back with
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace en_es;

// 25 words with three finite verbs, a comma and a conjunction.
const std::vector<std::string> kPattern = {
    "t00e", "a0", "n00ec", "v3e0p", "p0", "t00e", "n00ec", ",0", "c0", "t00e", "n00ec", "v3e0p", "d0",
    "p0",   "n00ec", "j0", "m00", "v3e0p", "t00e", "a0", ",0", "a0", "n00ec", "d0000j", "n00ec"};

// Each repeat adds the 25 pattern words and the full stop comes once at the end: 10 repeats give
// 250 words with 30 finite verbs before it.
EnginePtr BuildSentence(int repeats) {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (int k = 0; k < repeats; ++k)
    for (const std::string& w : kPattern) builder.Word(w);
  builder.Word(".");
  builder.Build();
  return engine;
}

void BM_ClauseRoad(benchmark::State& state) {
  EnginePtr engine = BuildSentence(static_cast<int>(state.range(0)));
  std::vector<WordRecord> saved(engine->words, engine->words + engine->wordCount + 1);
  // The clause stage's rules, not the group stage's defaults, take part.
  benchmark::DoNotOptimize(&PrepareClause);
  benchmark::DoNotOptimize(&RunClauseRules);
  long long heap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Puts the records back so that each round parses the same input, whatever the previous pass
    // left in them.
    std::memcpy(engine->words, saved.data(), saved.size() * sizeof(WordRecord));
    // Read after the copy and with the clock stopped, so neither the restore nor this bookkeeping
    // enters the figures.
    const long long before = g_heapBytes.load();
    state.ResumeTiming();
    ParseAndTransferSentence(engine.get());
    state.PauseTiming();
    heap += g_heapBytes.load() - before;
    state.ResumeTiming();
  }
  state.counters["words"] = engine->wordCount;
  state.counters["heap_bytes_per_sentence"] =
      benchmark::Counter(static_cast<double>(heap) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClauseRoad)->Arg(2)->Arg(10);

}  // namespace
