// Words per second of ordinary prose (data/*/tests/prose.txt) translated
// through the host core on the build's device root, on 1, 2, 4 and 8
// translators in parallel threads, windows of whole paragraphs as
// zelvo-translate cuts them, in both directions. As with zelvo-translate's
// default options, the rule weights do not train and no request remembers
// an earlier one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/host_prose.h"

namespace {

// The direction `dirId` bound on `count` kernels of their own.
std::vector<std::unique_ptr<CTranslationKernel>> Kernels(size_t count, DWORD dirId) {
  std::vector<std::unique_ptr<CTranslationKernel>> kernels;
  for (size_t k = 0; k < count; ++k) {
    auto kernel = bench::DirectionKernel(ZELVO_BUILT_DEVICE, dirId);
    if (kernel == nullptr) return {};
    kernels.push_back(std::move(kernel));
  }
  return kernels;
}

void TranslateProse(benchmark::State& state, const char* file, DWORD dirId) {
  const std::u16string text = bench::ReadProse(file);
  auto kernels = Kernels(static_cast<size_t>(state.range(0)), dirId);
  if (text.empty() || kernels.empty()) {
    state.SkipWithError("no prose or no such direction on the device");
    return;
  }
  std::vector<CDirection*> translators;
  for (auto& kernel : kernels) translators.push_back(kernel->GetCurrentDirection());
  // Small windows, so that one pass over the text keeps every thread busy.
  const std::vector<TextWindow> windows = SplitIntoWindows(text, 512);
  bench::TranslateTimed(state, translators, text, windows);
}
void BM_TranslateProse(benchmark::State& state) { TranslateProse(state, ZELVO_PROSE_TEXT, 0x00010020); }
void BM_TranslateProseEnglishSpanish(benchmark::State& state) {
  TranslateProse(state, ZELVO_PROSE_TEXT_EN, 0x00200001);
}
BENCHMARK(BM_TranslateProse)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateProseEnglishSpanish)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
