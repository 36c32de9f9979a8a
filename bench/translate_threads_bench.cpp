// Words per second of ordinary prose (data/*/tests/prose.txt) translated
// through the host core on the build's device root, on 1, 2, 4 and 8
// translators in parallel threads, and on as many as the machine has cores
// (zelvo-translate's default), windows of whole paragraphs as zelvo-translate
// cuts them, in both directions. As with zelvo-translate's
// default options, the rule weights do not train and no request remembers
// an earlier one. And the cost of binding one more translator.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>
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
// Binding one more translator of a bound direction: a kernel of its own that
// reads the registry and checks the files, or the direction bound again as
// zelvo-translate binds its further translators.
void BindFurther(benchmark::State& state, DWORD dirId) {
  auto kernel = bench::DirectionKernel(ZELVO_BUILT_DEVICE, dirId);
  if (kernel == nullptr) {
    state.SkipWithError("no such direction on the device");
    return;
  }
  const bool again = state.range(0) != 0;
  for (auto _ : state) {
    if (again) {
      CDirection further;
      if (!further.BindAs(*kernel->GetCurrentDirection())) state.SkipWithError("the direction did not bind again");
    } else if (bench::DirectionKernel(ZELVO_BUILT_DEVICE, dirId) == nullptr) {
      state.SkipWithError("the direction did not bind");
    }
  }
}
void BM_BindFurtherTranslator(benchmark::State& state) { BindFurther(state, 0x00010020); }
void BM_BindFurtherTranslatorEnglishSpanish(benchmark::State& state) { BindFurther(state, 0x00200001); }
BENCHMARK(BM_BindFurtherTranslator)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindFurtherTranslatorEnglishSpanish)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 1, 2, 4 and 8 translators, and one per core when the machine has more.
void TranslatorCounts(benchmark::internal::Benchmark* b) {
  for (int count : {1, 2, 4, 8}) b->Arg(count);
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  if (cores > 8) b->Arg(cores);
}
BENCHMARK(BM_TranslateProse)->Apply(TranslatorCounts)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateProseEnglishSpanish)->Apply(TranslatorCounts)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
