// Words per second of each direction on one translator: the prose of the
// direction's tests (data/spanish_english/tests/prose.txt, data/
// english_spanish/tests/prose.txt) through the host core on the build's device
// root, one paragraph per Translate call as zelvo-translate --jobs 1 does it,
// the rule weights untrained as with --no-training.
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

void BM_TranslateOneTranslator(benchmark::State& state, int which) {
  const Direction& direction = kDirections[which];
  const std::u16string text = bench::ReadProse(direction.prose);
  auto kernel = bench::DirectionKernel(ZELVO_BUILT_DEVICE, direction.id);
  if (text.empty() || kernel == nullptr) {
    state.SkipWithError("no prose or no such direction on the device");
    return;
  }
  const std::vector<CDirection*> translators{kernel->GetCurrentDirection()};
  const std::vector<TextWindow> windows = SplitIntoWindows(text, 1);
  bench::TranslateTimed(state, translators, text, windows);
}
BENCHMARK_CAPTURE(BM_TranslateOneTranslator, es_en, 0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TranslateOneTranslator, en_es, 1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
