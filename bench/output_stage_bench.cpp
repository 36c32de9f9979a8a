// The output stage over a full window: 249 output words, every fifth with
// three alternatives and a negated verb, reduced and assembled as the driver
// runs them per window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/synthesis/output/output_text.h"

using namespace es_en;

namespace {

// Rewrites records 1 to 249 in full, so every iteration starts from the same input whatever the
// stage did to them before. Record 0 is not touched.
void FillWindow(CEngine* engine) {
  for (int w = 1; w <= 249; ++w) {
    OutputWord& word = engine->outputWords[w];
    word = OutputWord{};
    std::memset(word.grammarCode, '0', 28);
    word.grammarCode[0] = w % 12 == 0 ? '.' : 'n';
    word.grammarCode[3] = w % 12 == 0 ? '1' : '0';
    word.grammarCode[29] = ' ';
    const bool several = w % 5 == 0;
    // The full stop is tested first, so word 60, divisible by both 12 and 5, becomes a stop, while
    // word 5 gets the alternatives.
    std::snprintf(word.text, sizeof word.text, "%s", w % 12 == 0 ? ".#" : several ? "do&not#walk#go home#" : "house#");
    for (int i = 0; i < (several ? 4 : 1); ++i) word.codes[i] = 32000, word.forms[i] = 1;
  }
  engine->outputWords[250] = OutputWord{};
  engine->wordCount = 249;
}

void BM_OutputStageFullWindow(benchmark::State& state) {
  CEngine* engine = CreateEngine(nullptr);
  int64_t characters = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillWindow(engine);
    // The engine is reused across iterations, so its per-window state is set again here, outside
    // the measured time.
    engine->wordInfo.outputCount = 0;
    engine->firstWindow = 1;
    engine->endOfInput = 1;
    state.ResumeTiming();
    ApplyReductionForm(engine);
    int16_t length = 0;
    AssembleOutputText(engine, &length);
    characters += length;
    benchmark::DoNotOptimize(engine->outputText);
    // The text buffer is the caller's to free after each assembly. Clearing the pointer keeps the
    // freed buffer from being reached by the next iteration or by DestroyEngine.
    delete[] engine->outputText;
    engine->outputText = nullptr;
  }
  state.counters["chars/window"] = benchmark::Counter(double(characters) / double(state.iterations()));
  DestroyEngine(engine);
}
BENCHMARK(BM_OutputStageFullWindow);

}  // namespace
