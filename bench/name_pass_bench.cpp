// The English proper-name pass over a window full of capitalised words,
// initials and titles, at every cursor as the driver runs it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/constructions/proper_names.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace {

using namespace en_es;

// "Dr Alba J . Berto , Cosmo Dunn and Edda Fenn met Gus ..." repeated.
const std::vector<std::pair<std::string, std::string>> kPattern = {
    {"Dr", "n00e0000"}, {"Alba", "00"}, {"J", "00"},   {".", "."},     {"Berto", "00"}, {",", ","},
    {"Cosmo", "00"},    {"Dunn", "00"}, {"and", "c000d"}, {"Edda", "00"}, {"Fenn", "00"}, {"met", "v00000s"},
    {"Gus", "00"},      {"Ivanov", "00"}, {"XIV", "00"}, {",", ","}};

std::unique_ptr<CWordList> BuildWindow(CEngine* engine) {
  WordListBuilder builder;
  int16_t at = 0;
  for (int k = 0; k < 10; ++k)
    for (const auto& [text, head] : kPattern) {
      builder.Word(text, at, int16_t(at + text.size()), {}, head.c_str());
      at = int16_t(at + text.size() + 1);
    }
  for (int k = 1; k <= builder.list->Count(); ++k) {
    CToken* token = builder.list->Get(k);
    if (token->tokenText[0] >= 'A' && token->tokenText[0] <= 'Z') token->code[29] = 'L';
  }
  engine->wordList = builder.list.get();
  return std::move(builder.list);
}

void BM_RecogniseProperNames(benchmark::State& state) {
  EnginePtr engine = MakeTestEngine();
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CWordList> list = BuildWindow(engine.get());
    state.ResumeTiming();
    for (engine->currentWord = 1; engine->currentWord <= list->Count(); ++engine->currentWord)
      RecogniseProperNames(engine.get());
    benchmark::DoNotOptimize(list->Count());
    engine->wordList = nullptr;
  }
}
BENCHMARK(BM_RecogniseProperNames);

}  // namespace
