// Words per second of each direction on one translator: the prose of the
// direction's tests (data/spanish_english/tests/prose.txt, data/
// english_spanish/tests/prose.txt) through the host core on the build's device
// root, the rule weights untrained as with --no-training: one paragraph per
// Translate call, and batched as zelvo-translate --jobs 1 does it (stretches
// of about 16,384 characters, the runs of each in one batch).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/host_prose.h"

namespace {

struct Direction {
  const char* prose;
  DWORD id;
};
constexpr Direction kDirections[] = {{ZELVO_SE_PROSE_TEXT, 0x00010020}, {ZELVO_ES_PROSE_TEXT, 0x00200001}};

void BM_TranslateOneTranslator(benchmark::State& state, int which, bool batched) {
  const Direction& direction = kDirections[which];
  const std::u16string text = bench::ReadProse(direction.prose);
  auto kernel = bench::DirectionKernel(ZELVO_BUILT_DEVICE, direction.id);
  if (text.empty() || kernel == nullptr) {
    state.SkipWithError("no prose or no such direction on the device");
    return;
  }
  kernel->GetCurrentDirection()->SetBatchRuns(batched);
  const std::vector<CDirection*> translators{kernel->GetCurrentDirection()};
  const std::vector<TextWindow> windows = SplitIntoWindows(text, batched ? 16384 : 1);
  bench::TranslateTimed(state, translators, text, windows);
}
BENCHMARK_CAPTURE(BM_TranslateOneTranslator, es_en, 0, false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TranslateOneTranslator, es_en_batched, 0, true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TranslateOneTranslator, en_es, 1, false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TranslateOneTranslator, en_es_batched, 1, true)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
