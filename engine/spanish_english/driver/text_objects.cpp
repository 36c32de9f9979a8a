// The text-object and wide-text rules of the Spanish-to-English engine: the
// caller's UTF-16 text becomes engine text, the translate driver runs with a
// COutputSink, and the result goes back to the outer object or into the
// target text object, its unknown-word spans split per word.
#include "engine/spanish_english/driver/engine_rules.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/module_state.h"
#include "engine/core/output_sink.h"
#include "engine/core/reserved_words.h"
#include "engine/core/sink_text.h"
#include "engine/core/text_object_translation.h"
#include "engine/spanish_english/core/translate_driver.h"
#include "engine/core/translator.h"
#include "engine/core/variant_bag.h"
#include "engine/core/wide_translation_sink.h"
#include "engine/core/word_properties.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/reserved_spans.h"
#include "engine/spanish_english/core/se_output_sink.h"
#include "engine/spanish_english/core/word_variants.h"
#include "engine/spanish_english/driver/translate_driver.h"

namespace es_en {

namespace {

template <class T>
struct COwned {
  T* p = nullptr;
  ~COwned() {
    if (p != nullptr) p->Release();
  }
};

// Converts and translates the sink's wide source; the sink step's failure or
// E_OUTOFMEMORY; 0 for an empty text (nothing is translated).
HRESULT TranslateWide(CEngine* engine, COutputSink* sink, bool* translated) {
  *translated = false;
  const std::u16string& wide = sink->sourceWide;
  std::unique_ptr<char[]> text(new (std::nothrow) char[wide.size() + 1]);
  if (text == nullptr) return E_OUTOFMEMORY;
  WideToRequestText(wide, text.get(), sink);
  if (wide.empty()) return 0;
  sink->SetSourceText(text.get(), int32_t(wide.size()));
  TranslateText(engine, text.get(), nullptr, sink);
  *translated = true;
  const HRESULT hr = sink->BuildWideResult();
  sink->SetSourceText(nullptr, 0);  // the buffer goes with this frame
  return FAILED(hr) ? hr : 0;
}

// The words (runs of non-blanks) of text[start, start + length).
std::vector<SpanPair> WordsOf(const std::u16string& text, int32_t start, int32_t length) {
  std::vector<SpanPair> words;
  const int32_t end = std::min<int32_t>(start + length, int32_t(text.size()));
  for (int32_t i = start; i < end;) {
    if (text[size_t(i)] == u' ' || text[size_t(i)] == u'\t' || text[size_t(i)] == u'\r' || text[size_t(i)] == u'\n') {
      ++i;
      continue;
    }
    int32_t j = i;
    while (j < end && text[size_t(j)] != u' ' && text[size_t(j)] != u'\t' && text[size_t(j)] != u'\r' &&
           text[size_t(j)] != u'\n')
      ++j;
    words.emplace_back(i, j - i);
    i = j;
  }
  return words;
}

// Splits span i when it is an unknown word of matching word counts; true
// when it was replaced.
bool SplitUnknownSpan(IHostTextObject* target, int32_t i, const std::u16string& source, const std::u16string& text) {
  COwned<IHostTextSpan> span;
  if (FAILED(target->GetRange(i, &span.p)) || span.p == nullptr) return false;
  HostValue v;
  StubInitHostValue(&v);
  const HRESULT hr = span.p->GetProperty(u"UNKNOWN_WORD", &v);
  StubClearHostValue(&v);
  if (hr != S_OK) return false;
  int32_t cs = -1, cl = -1, ts = -1, tl = -1;
  span.p->GetCounterpartStart(&cs);
  span.p->GetCounterpartLength(&cl);
  span.p->GetStart(&ts);
  span.p->GetLength(&tl);
  if (cs < 0 || cl < 0 || ts < 0 || tl < 0) return false;
  const std::vector<SpanPair> from = WordsOf(source, cs, cl), to = WordsOf(text, ts, tl);
  if (from.size() != to.size() || from.size() < 2) return false;
  span.p->Release();  // read out; let go before it is removed
  span.p = nullptr;
  if (FAILED(target->RemoveRange(i))) return false;
  for (size_t w = 0; w < from.size(); ++w) {
    COwned<IHostTextSpan> added;
    if (FAILED(target->InsertRange(-1, &added.p)) || added.p == nullptr) continue;
    added.p->SetCounterpartStart(from[w].first);
    added.p->SetCounterpartLength(from[w].second);
    added.p->SetStart(to[w].first);
    added.p->SetLength(to[w].second);
    const HostValue empty{VT_BSTR, 0, const_cast<WCHAR*>(u"")};
    added.p->SetProperty(u"UNKNOWN_WORD", &empty);
  }
  return true;
}

}  // namespace

void MarkUnknownWordSpans(CTranslator* translator) {
  auto* source = static_cast<IHostTextObject*>(translator->sourceObject);
  auto* target = static_cast<IHostTextObject*>(translator->targetObject);
  if (source == nullptr || target == nullptr) return;
  const std::u16string sourceText = ReadHostText(source), targetText = ReadHostText(target);
  int32_t n = 0;
  if (FAILED(target->GetRangeCount(&n))) return;
  for (int32_t i = 0; i < n;) {
    if (SplitUnknownSpan(target, i, sourceText, targetText))
      --n;  // span i is now the next old span; the new ones sit behind n
    else
      ++i;
  }
}

HRESULT TranslateTextW(CTranslator* translator, const char16_t* text, IWideTranslationSink* outer) {
  CObjectLock hold(translator);
  hold.Lock();
  auto* engine = static_cast<CEngine*>(translator->engine);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    KeepTextObjects(translator, nullptr, nullptr);
    engine->outerObject = outer;
    struct CClearOuter {
      CEngine* e;
      ~CClearOuter() { e->outerObject = nullptr; }
    } clear{engine};
    CSeOutputSink sink(outer, translator);
    sink.ClearCounter();
    std::u16string wide(text);
    InsertPlaceholdersW(&translator->reservedWords, &wide);
    sink.ResetWideBuffer(wide);
    bool translated = false;
    const HRESULT hr = TranslateWide(engine, &sink, &translated);
    return FAILED(hr) ? hr : S_OK;
  });
}

HRESULT TranslateTextObjects(CTranslator* translator, IHostTextObject* source, IHostTextObject* target) {
  CObjectLock hold(translator);
  hold.Lock();
  auto* engine = static_cast<CEngine*>(translator->engine);
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    KeepTextObjects(translator, source, target);
    engine->outerObject = nullptr;
    const std::u16string first = ReadHostText(source);
    bool translated = false;
    HRESULT hr;
    {
      CSeOutputSink sink(source, target, translator);
      sink.ClearCounter();
      InsertPlaceholders(translator, source);
      sink.ResetWideBuffer(ReadHostText(source));
      hr = TranslateWide(engine, &sink, &translated);
    }  // the sink lets go of the source's reserved spans before the restore clears them
    if (FAILED(hr)) return hr;
    if (translated) RestoreTextObject(translator, source, target);
    MarkUnknownWordSpans(translator);
    const HRESULT given = target->SetCounterpartText(first.c_str());
    return FAILED(given) ? given : S_OK;
  });
}

HRESULT ReselectVariants(CEngineFrame* engine, const std::u16string& first, const std::vector<std::u16string>& variants,
                         const std::u16string& separator, const std::u16string& last, std::u16string* result) {
  VariantRequest request;
  request.variants = variants;
  request.first = first;
  request.separator = separator;
  request.last = last;
  return ProcessVariantRequest(static_cast<CEngine*>(engine), &request, result);
}

}  // namespace es_en
