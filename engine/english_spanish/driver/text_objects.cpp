// The English-to-Spanish rules of the text-object, wide-text and variant
// slots: the text-object and wide paths translate through the engine's own
// output sink (CEsOutputSink), which hands the result back to the host's
// objects; the variants are merged as text. These slots take no object lock.
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/host_text_objects.h"
#include "engine/core/module_state.h"
#include "engine/core/reserved_words.h"
#include "engine/core/text_object_translation.h"
#include "engine/core/text_utils.h"
#include "engine/core/wide_translation_sink.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/es_output_sink.h"
#include "engine/english_spanish/core/property_exchange.h"
#include "engine/core/translator.h"
#include "engine/english_spanish/core/translate_driver.h"
#include "engine/english_spanish/driver/engine_rules.h"

namespace en_es {
namespace {

// The runs of characters of one language class (2 Cyrillic, else 1).
void RecordLanguageRuns(const std::u16string& wide, CEsOutputSink* sink) {
  sink->languageRuns.clear();
  sink->runLanguages.clear();
  for (size_t i = 0; i < wide.size();) {
    const int16_t language = wide[i] >= 0x400 && wide[i] <= 0x4FF ? 2 : 1;
    size_t j = i;
    while (j < wide.size() && (wide[j] >= 0x400 && wide[j] <= 0x4FF ? 2 : 1) == language) ++j;
    sink->languageRuns.emplace_back(int32_t(i), int32_t(j - i));
    sink->runLanguages.push_back(language);
    i = j;
  }
}

// Converts and translates the sink's wide source and finishes the result;
// 0 for an empty text (nothing is translated).
HRESULT TranslateWide(CEngine* engine, CEsOutputSink* sink) {
  const std::u16string& wide = sink->sourceWide;
  std::unique_ptr<char[]> text(new (std::nothrow) char[wide.size() + 1]);
  if (text == nullptr) return E_OUTOFMEMORY;
  std::string converted;
  WideToEngineTextEs(wide, &converted);
  std::memcpy(text.get(), converted.data(), converted.size());
  text[converted.size()] = '\0';
  RecordLanguageRuns(wide, sink);
  if (wide.empty()) return 0;
  sink->SetSourceText(text.get(), int32_t(wide.size()));
  TranslateText(engine, text.get(), nullptr, sink);
  const HRESULT hr = sink->FinishTranslation();
  sink->SetSourceText(nullptr, 0);  // the buffer goes with this frame
  return FAILED(hr) ? hr : 0;
}

// Clears the engine's outer object on the way out.
struct CClearOuter {
  CEngine* engine;
  ~CClearOuter() { engine->outerObject = nullptr; }
};

}  // namespace

HRESULT TranslateTextObjects(CTranslator* translator, IHostTextObject* source, IHostTextObject* target) {
  auto* engine = static_cast<CEngine*>(translator->engine);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    KeepTextObjects(translator, source, target);
    engine->outerObject = nullptr;
    const std::u16string first = ReadHostText(source);
    HRESULT hr;
    {
      CEsOutputSink sink(engine, &translator->reservedWords, source, target);
      sink.ClearCounter();
      std::u16string wide = first;
      InsertPlaceholdersW(&translator->reservedWords, &wide);
      sink.ResetWideBuffer(wide);
      hr = TranslateWide(engine, &sink);
    }
    if (FAILED(hr)) return hr;
    const HRESULT given = target->SetCounterpartText(first.c_str());
    return FAILED(given) ? given : S_OK;
  });
}

HRESULT TranslateTextW(CTranslator* translator, const char16_t* text, IWideTranslationSink* outer) {
  auto* engine = static_cast<CEngine*>(translator->engine);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    KeepTextObjects(translator, nullptr, nullptr);
    engine->outerObject = outer;
    CClearOuter clear{engine};
    CEsOutputSink sink(engine, &translator->reservedWords, outer);
    sink.ClearCounter();
    std::u16string wide(text);
    InsertPlaceholdersW(&translator->reservedWords, &wide);
    sink.ResetWideBuffer(wide);
    const HRESULT hr = TranslateWide(engine, &sink);
    return FAILED(hr) ? hr : S_OK;
  });
}

HRESULT ReselectVariants(CEngineFrame*, const std::u16string& first, const std::vector<std::u16string>& variants,
                         const std::u16string& separator, const std::u16string& last, std::u16string* result) {
  *result = MergeVariants(first, variants, separator, last);
  return S_OK;
}

}  // namespace en_es
