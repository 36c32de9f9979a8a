// Windows per second through the translate driver: window copy, word ids,
// output records, output spans and the sink calls, over the phases that
// stand so far.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/itranslator.h"
#include "engine/spanish_english/core/translate_driver.h"
#include "engine/spanish_english/driver/translate_driver.h"

using namespace es_en;

namespace {

// Counts windows and keeps nothing.
class CCountingSink final : public zelvo::ITranslationSink {
 public:
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  // The sink lives on the benchmark's stack, so references are not counted: the constant 1 never
  // reaches zero and Release deletes nothing.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t length, const char*) override {
    ++windows;
    characters += length;
    return S_OK;
  }
  HRESULT PutSourceWord(const char*, zelvo::CEngineFrame*) override { return S_OK; }
  // S_FALSE is still a success code to the SUCCEEDED macro, unlike the E_FAIL below. Neither
  // method writes to its output parameter.
  HRESULT GetReservedWordLength(const char*, int16_t*) override { return S_FALSE; }
  HRESULT GetReservedWordEntry(const char*, char*) override { return E_FAIL; }
  HRESULT GetOptionFlags(int32_t*, int32_t) override { return S_OK; }
  HRESULT PutWordOffsets(int32_t, int32_t*) override { return S_OK; }

  int64_t windows = 0;
  int64_t characters = 0;
};

// Appends whole sentences until the size is reached, then cuts to the exact length, so the last
// one may end mid-word. For 1000, ten sentences of 59 characters and seven of 60 make 1010, cut to
// 1000. The text is plain ASCII, so the cut can't split a character.
std::string Request(size_t characters) {
  std::string text;
  for (int i = 0; text.size() < characters; ++i)
    text += "El tren " + std::to_string(i) + " sale a las diez, y llega (con retraso) a Madrid. ";
  return text.substr(0, characters);
}

void BM_TranslateDriverWindows(benchmark::State& state) {
  CEngine* engine = CreateEngine(nullptr);
  const std::string request = Request(size_t(state.range(0)));
  CCountingSink sink;
  for (auto _ : state) TranslateText(engine, request.c_str(), &sink, nullptr);
  // The sink outlives the loop, so its totals already cover all iterations and need no
  // multiplying; kIsRate divides them by the elapsed time.
  state.counters["windows"] = benchmark::Counter(double(sink.windows), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(sink.characters);
  DestroyEngine(engine);
}
BENCHMARK(BM_TranslateDriverWindows)->Arg(1000)->Arg(10000)->Arg(32747);

}  // namespace
