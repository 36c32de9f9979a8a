// What the host-core benchmarks share: a prose file as UTF-16, its word
// count, a kernel of the build's device root with one direction selected, the
// rule weights untrained and no request remembering an earlier one (as with
// zelvo-translate's default options), and the timed loop over the windows of
// a text.
#pragma once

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

namespace bench {

inline std::u16string ReadProse(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return platform::Utf8ToUtf16(s.str());
}

inline size_t CountWords(std::u16string_view text) {
  size_t words = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] > u' ' && (i == 0 || text[i - 1] <= u' ')) ++words;
  return words;
}

// A kernel with direction `id` selected; null when the device lacks it.
inline std::unique_ptr<CTranslationKernel> DirectionKernel(const char* device, DWORD id) {
  static bool attached = [device] {
    setenv("ZELVO_POS_TRAINING", "0", 1);
    setenv("ZELVO_TEXT_MEMORY", "0", 1);
    std::string error;
    return platform::AttachDevice(device, false, &error) &&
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

// Translates the windows of `text` on the translators once per iteration and
// reports the words per second.
inline void TranslateTimed(benchmark::State& state, const std::vector<CDirection*>& translators,
                           std::u16string_view text, const std::vector<TextWindow>& windows) {
  for (auto _ : state) {
    size_t bytes = 0;
    TranslateWindows(translators, text, windows, [&](size_t, const std::string& out) { bytes += out.size(); });
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(CountWords(text)) * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace bench
