// Words per second of ordinary prose (data/spanish_english/tests/prose.txt)
// translated through the host core on the build's device root, on 1, 2, 4
// and 8 translators in parallel threads, windows of whole paragraphs as
// zelvo-translate cuts them. The rule weights do not train, as with
// zelvo-translate --no-training.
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

std::u16string Prose() {
  std::ifstream in(ZELVO_PROSE_TEXT, std::ios::binary);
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

// The Spanish-to-English direction bound on `count` kernels of their own.
std::vector<std::unique_ptr<CTranslationKernel>> Kernels(size_t count) {
  static bool attached = [] {
    setenv("ZELVO_POS_TRAINING", "0", 1);
    std::string error;
    return platform::AttachDevice(ZELVO_BUILT_DEVICE, false, &error) &&
           platform::AttachDeviceRegistry(*platform::CurrentDevice(), &error, platform::RegistryAccess::kRead);
  }();
  std::vector<std::unique_ptr<CTranslationKernel>> kernels;
  if (!attached) return kernels;
  for (size_t k = 0; k < count; ++k) {
    auto kernel = std::make_unique<CTranslationKernel>();
    if (!kernel->Init()) return {};
    for (int16_t i = 0; i < kernel->GetCount(); ++i)
      if (kernel->GetDirID(i) == 0x00010020 && kernel->SelectDirection(i)) break;
    if (!kernel->GetCurrentDirection()) return {};
    kernels.push_back(std::move(kernel));
  }
  return kernels;
}

void BM_TranslateProse(benchmark::State& state) {
  const std::u16string text = Prose();
  auto kernels = Kernels(static_cast<size_t>(state.range(0)));
  if (text.empty() || kernels.empty()) {
    state.SkipWithError("no prose or no Spanish-English direction on the device");
    return;
  }
  std::vector<CDirection*> translators;
  for (auto& kernel : kernels) translators.push_back(kernel->GetCurrentDirection());
  // Small windows, so that one pass over the text keeps every thread busy.
  const std::vector<TextWindow> windows = SplitIntoWindows(text, 512);
  for (auto _ : state) {
    size_t bytes = 0;
    TranslateWindows(translators, text, windows, [&](size_t, const std::string& out) { bytes += out.size(); });
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(Words(text)) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TranslateProse)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
