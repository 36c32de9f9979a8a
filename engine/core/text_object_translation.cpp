// The translator's text-object and wide-text slots: the caller's UTF-16 text
// becomes engine text, the translate driver runs with a COutputSink, and the
// result goes back to the outer object or into the target text object.
#include "engine/core/text_object_translation.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/module_state.h"
#include "engine/core/output_sink.h"
#include "engine/core/reserved_spans.h"
#include "engine/core/reserved_words.h"
#include "engine/core/sink_text.h"
#include "engine/core/translate_driver.h"
#include "engine/core/translator.h"
#include "engine/core/variant_bag.h"
#include "engine/core/wide_translation_sink.h"
#include "engine/core/word_properties.h"
#include "engine/spanish_english/core/framework_names.h"

namespace es_en {

namespace {

constexpr int32_t kPieceMax = 16000;  // characters of one slot-13 or slot-19 piece

HostObjectCreator g_creator = nullptr;

HRESULT CreateHostObject(REFCLSID clsid, void** out) {
  return (g_creator != nullptr ? g_creator : StubCreateHostObject)(clsid, nullptr, kHostObjectContext,
                                                                   IID_IUnknown, out);
}

template <class T>
struct COwned {
  T* p = nullptr;
  ~COwned() {
    if (p != nullptr) p->Release();
  }
};

// Keeps (with a reference) the objects of the request under way.
void KeepTextObjects(CTranslator* t, IHostTextObject* source, IHostTextObject* target) {
  if (source != nullptr) source->AddRef();
  if (target != nullptr) target->AddRef();
  if (t->sourceObject != nullptr) t->sourceObject->Release();
  if (t->targetObject != nullptr) t->targetObject->Release();
  t->sourceObject = source;
  t->targetObject = target;
}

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

void SetHostObjectCreator(HostObjectCreator creator) { g_creator = creator; }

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

HRESULT CTranslator::TranslateTextW(const char16_t* text, IWideTranslationSink* outer) noexcept {
  if (text == nullptr || outer == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    KeepTextObjects(this, nullptr, nullptr);
    engine->outerObject = outer;
    struct CClearOuter {
      CEngine* e;
      ~CClearOuter() { e->outerObject = nullptr; }
    } clear{engine};
    COutputSink sink(outer, this);
    sink.ClearCounter();
    std::u16string wide(text);
    InsertPlaceholdersW(&reservedWords, &wide);
    sink.ResetWideBuffer(wide);
    bool translated = false;
    const HRESULT hr = TranslateWide(engine, &sink, &translated);
    return FAILED(hr) ? hr : S_OK;
  });
}

// Successive pieces of at most 16000 characters, each translated on its own.
HRESULT CTranslator::TranslateTextObjectChunks(const char16_t* text, IWideTranslationSink* outer) noexcept {
  if (text == nullptr || outer == nullptr) return E_INVALIDARG;
  return GuardCall([&]() -> HRESULT {
    const std::u16string whole(text);
    for (size_t o = 0; o < whole.size(); o += kPieceMax) {
      const std::u16string piece = whole.substr(o, kPieceMax);
      const HRESULT hr = TranslateTextW(piece.c_str(), outer);
      if (hr != S_OK) return hr;
    }
    return S_OK;
  });
}

HRESULT CTranslator::TranslateTextObjects(IHostTextObject* source, IHostTextObject* target) noexcept {
  if (source == nullptr || target == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    KeepTextObjects(this, source, target);
    engine->outerObject = nullptr;
    const std::u16string first = ReadHostText(source);
    bool translated = false;
    HRESULT hr;
    {
      COutputSink sink(source, target, this);
      sink.ClearCounter();
      InsertPlaceholders(this, source);
      sink.ResetWideBuffer(ReadHostText(source));
      hr = TranslateWide(engine, &sink, &translated);
    }  // the sink lets go of the source's reserved spans before the restore clears them
    if (FAILED(hr)) return hr;
    if (translated) RestoreTextObject(this, source, target);
    MarkUnknownWordSpans(this);
    const HRESULT given = target->SetCounterpartText(first.c_str());
    return FAILED(given) ? given : S_OK;
  });
}

HRESULT CTranslator::TranslateTextObject(IHostTextObject* source, IHostTextObject* target) noexcept {
  if (source == nullptr || target == nullptr) return E_INVALIDARG;
  CObjectLock hold(this);
  hold.Lock();
  return GuardCall([&]() -> HRESULT {
    COwned<IHostTextObject> in, out;
    COwned<IHostTextSpan> range;
    HRESULT hr;
    if (FAILED(hr = CreateHostObject(CLSID_HostTextObject, reinterpret_cast<void**>(&in.p))) ||
        FAILED(hr = CreateHostObject(CLSID_HostTextObject, reinterpret_cast<void**>(&out.p))) ||
        FAILED(hr = CreateHostObject(CLSID_HostTextSpan, reinterpret_cast<void**>(&range.p))))
      return hr;
    if (in.p == nullptr || out.p == nullptr || range.p == nullptr) return E_FAIL;
    int32_t n = int32_t(ReadHostText(source).size());
    if (FAILED(hr = target->Clear())) return hr;
    for (int32_t o = 0; n > 0;) {
      const int32_t length = std::min(n, kPieceMax);
      if (FAILED(hr = in.p->Clear()) || FAILED(hr = out.p->Clear()) || FAILED(hr = range.p->SetStart(o)) ||
          FAILED(hr = range.p->SetLength(length)) || FAILED(hr = source->CopyRangeTo(range.p, in.p)))
        return hr;
      if ((hr = TranslateTextObjects(in.p, out.p)) != S_OK) return FAILED(hr) ? hr : E_FAIL;
      if (FAILED(hr = target->AppendObject(out.p))) return hr;
      n -= length;
      o += length;
    }
    KeepTextObjects(this, nullptr, nullptr);  // the pieces go with this call
    return S_OK;
  });
}

HRESULT CTranslator::ReselectVariants(IHostPropertyBag* properties, const char16_t* first, const char16_t* separator,
                                      const char16_t* last, char16_t** out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  CObjectLock hold(this);
  hold.Lock();
  if (properties == nullptr || engine == nullptr) return E_FAIL;
  return GuardCall([&]() -> HRESULT {
    VariantRequest request;
    for (int k = 1;; ++k) {
      HostValue v;
      StubInitHostValue(&v);
      const HRESULT hr = properties->GetProperty(AsciiToWide(PropertyName("VAR_TR%d", k)).c_str(), &v);
      if (hr == S_OK && v.type == VT_BSTR) request.variants.emplace_back(v.text != nullptr ? v.text : u"");
      const uint16_t type = v.type;
      StubClearHostValue(&v);
      if (hr == S_OK && type != VT_BSTR) return E_FAIL;
      if (hr == S_OK) continue;
      if (request.variants.size() < 2) return E_FAIL;
      break;
    }
    request.first = first != nullptr ? first : u"";
    request.separator = separator != nullptr ? separator : u"";
    request.last = last != nullptr ? last : u"";
    std::u16string result;
    if (FAILED(ProcessVariantRequest(engine, &request, &result))) return E_FAIL;
    *out = StubHostStringFrom(result.c_str(), uint32_t(result.size()));
    const HRESULT written = zelvo::WriteVariantsToBag(this, properties);
    return FAILED(written) ? written : S_OK;
  });
}

}  // namespace es_en
