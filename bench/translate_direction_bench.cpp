// Words per second of each direction on one translator: the prose of the
// direction's tests (data/spanish_english/tests/prose.txt, data/
// english_spanish/tests/prose.txt) through the host core on the build's device
// root, one paragraph per Translate call as zelvo-translate --jobs 1 does it,
// the rule weights untrained as with --no-training.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/translation_kernel.h"
#include "platform/device/device.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"
#include "tools/translate/parallel_windows.h"

namespace {

struct Direction {
  const char* prose;
  DWORD id;
};
constexpr Direction kDirections[] = {{ZELVO_SE_PROSE_TEXT, 0x00010020}, {ZELVO_ES_PROSE_TEXT, 0x00200001}};

std::u16string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return platform::Utf8ToUtf16(s.str());
}

size_t Words(std::u16string_view text) {
  size_t words = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] > u' ' && (i == 0 || text[i - 1] <= u' ')) ++words;
  return words;
}

// A kernel with direction `id` selected; null when the device lacks it.
std::unique_ptr<CTranslationKernel> Kernel(DWORD id) {
  static bool attached = [] {
    setenv("ZELVO_POS_TRAINING", "0", 1);
    std::string error;
    return platform::AttachDevice(ZELVO_BUILT_DEVICE, false, &error) &&
           platform::AttachDeviceRegistry(*platform::CurrentDevice(), &error, platform::RegistryAccess::kRead);
  }();
  if (!attached) return nullptr;
  auto kernel = std::make_unique<CTranslationKernel>();
  if (!kernel->Init()) return nullptr;
  for (int16_t i = 0; i < kernel->GetCount(); ++i)
    if (kernel->GetDirID(i) == id && kernel->SelectDirection(i)) break;
  if (kernel->GetCurrentDirection() == nullptr) return nullptr;
  return kernel;
}

void BM_TranslateOneTranslator(benchmark::State& state, int which) {
  const Direction& direction = kDirections[which];
  const std::u16string text = ReadText(direction.prose);
  auto kernel = Kernel(direction.id);
  if (text.empty() || kernel == nullptr) {
    state.SkipWithError("no prose or no such direction on the device");
    return;
  }
  const std::vector<CDirection*> translators{kernel->GetCurrentDirection()};
  const std::vector<TextWindow> windows = SplitIntoWindows(text, 1);
  for (auto _ : state) {
    size_t bytes = 0;
    TranslateWindows(translators, text, windows, [&](size_t, const std::string& out) { bytes += out.size(); });
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(Words(text)) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_TranslateOneTranslator, es_en, 0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TranslateOneTranslator, en_es, 1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
