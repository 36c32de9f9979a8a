// The translator's text-object, wide-text and variant operations. The
// text-object and wide paths translate through the engine's own output sink
// (CEsOutputSink), which hands the result back to the host's objects.
//
// The host's document, stream and range objects come through the platform's
// object creation, which answers E_NOTIMPL on this system; slot 13 then ends
// with that answer.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/host_text_objects.h"
#include "engine/core/module_state.h"
#include "engine/core/reserved_words.h"
#include "engine/core/text_utils.h"
#include "engine/core/variant_bag.h"
#include "engine/core/wide_translation_sink.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/es_output_sink.h"
#include "engine/english_spanish/core/property_exchange.h"
#include "engine/english_spanish/core/translate_driver.h"
#include "engine/english_spanish/core/translator.h"

namespace en_es {
namespace {

// Translates host text objects and wide strings through a CEsOutputSink, and merges variants kept
// in a property bag. TranslateTextObject sends its source piece by piece through
// TranslateTextObjects, and TranslateTextObjectChunks does the same through TranslateTextW. Both
// routes put the placeholders into the wide text, load it into the sink and then call
// TranslateWide, which depends on that order. The calls share the engine, its outerObject and the
// translator's sourceObject and targetObject, which are set before the sink is built.
constexpr int32_t kPieceMax = 16000;  // characters of one slot-13 or slot-19 piece
constexpr CLSID kClsidHostTextObject = MakeGuid("{6B37D5FD-4A06-4F66-A708-12F7593860A7}");
constexpr CLSID kClsidHostTextSpan = MakeGuid("{6B37D5FC-4A06-4F66-A708-12F7593860A7}");
constexpr DWORD kHostObjectContext = 23;

// Releases p when the scope ends, on early returns too. p is filled through its address as an out
// parameter and may stay null. An instance must not be copied, since each copy would release the
// same reference.
template <class T>
struct COwned {
  T* p = nullptr;
  ~COwned() {
    if (p != nullptr) p->Release();
  }
};

// "VAR_TR" and the number, as host text.
std::u16string VariantPropertyName(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "VAR_TR%d", k);
  return std::u16string(name, name + std::strlen(name));
}

// The object's text; empty when it has none.
std::u16string TextOf(IHostTextObject* object) {
  HostString text = nullptr;
  // A failed call and a null string both count as empty text, so callers cannot tell an error from
  // an empty object.
  if (FAILED(object->GetText(&text)) || text == nullptr) return {};
  std::u16string copy(text);
  StubFreeHostString(text);
  return copy;
}

// Keeps (with a reference) the objects of the request under way.
void KeepTextObjects(CTranslator* t, IHostTextObject* source, IHostTextObject* target) {
  // The new references are taken before the old ones are dropped, so passing an object that is
  // already kept cannot bring its count to zero in between. Two nulls simply let go of whatever
  // was kept.
  if (source != nullptr) source->AddRef();
  if (target != nullptr) target->AddRef();
  if (t->sourceObject != nullptr) t->sourceObject->Release();
  if (t->targetObject != nullptr) t->targetObject->Release();
  t->sourceObject = source;
  t->targetObject = target;
}

// The runs of characters of one language class (2 Cyrillic, else 1).
void RecordLanguageRuns(const std::u16string& wide, CEsOutputSink* sink) {
  sink->languageRuns.clear();
  sink->runLanguages.clear();
  for (size_t i = 0; i < wide.size();) {
    // Offsets and lengths count UTF-16 units. Blanks and digits fall in class 1, so a blank
    // between two Cyrillic words makes a run of its own: two Latin letters, a blank and three
    // Cyrillic letters give (0,3) with language 1 and (3,3) with language 2.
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
  // The buffer has one byte for each UTF-16 unit and one for the NUL, so the conversion must not
  // yield more bytes than the wide text has units. The length given to SetSourceText rests on the
  // same one-to-one match.
  std::unique_ptr<char[]> text(new (std::nothrow) char[wide.size() + 1]);
  if (text == nullptr) return E_OUTOFMEMORY;
  std::string converted;
  WideToEngineTextEs(wide, &converted);
  std::memcpy(text.get(), converted.data(), converted.size());
  text[converted.size()] = '\0';
  RecordLanguageRuns(wide, sink);
  // The runs are recorded before this exit, so an empty text still clears those of an earlier one.
  if (wide.empty()) return 0;
  sink->SetSourceText(text.get(), int32_t(wide.size()));
  TranslateText(engine, text.get(), nullptr, sink);
  const HRESULT hr = sink->FinishTranslation();
  sink->SetSourceText(nullptr, 0);  // the buffer goes with this frame
  // Success codes other than 0 are folded into 0; callers need only test for failure.
  return FAILED(hr) ? hr : 0;
}

// Clears the engine's outer object on the way out.
struct CClearOuter {
  CEngine* engine;
  ~CClearOuter() { engine->outerObject = nullptr; }
};

}  // namespace

// Works on scratch objects: each round copies at most kPieceMax characters into in, translates
// them into out and appends out to the target. 35000 characters go as 16000, 16000 and 3000, at
// offsets 0, 16000 and 32000. The object lock is held throughout, and the inner
// TranslateTextObjects takes none itself. The target is cleared first, so a failure midway leaves
// it with the pieces finished so far.
HRESULT CTranslator::TranslateTextObject(IHostTextObject* source, IHostTextObject* target) noexcept {
  CObjectLock hold(this);
  if (source == nullptr || target == nullptr) return E_INVALIDARG;
  return GuardCall([&]() -> HRESULT {
    COwned<IHostTextObject> in, out;
    COwned<IHostTextSpan> range;
    HRESULT hr;
    if (FAILED(hr = StubCreateHostObject(kClsidHostTextObject, nullptr, kHostObjectContext, IID_IUnknown,
                                         reinterpret_cast<void**>(&in.p))) ||
        FAILED(hr = StubCreateHostObject(kClsidHostTextObject, nullptr, kHostObjectContext, IID_IUnknown,
                                         reinterpret_cast<void**>(&out.p))) ||
        FAILED(hr = StubCreateHostObject(kClsidHostTextSpan, nullptr, kHostObjectContext, IID_IUnknown,
                                         reinterpret_cast<void**>(&range.p))))
      return hr;
    if (in.p == nullptr || out.p == nullptr || range.p == nullptr) return E_FAIL;
    int32_t n = int32_t(TextOf(source).size());
    if (FAILED(hr = target->Clear())) return hr;
    for (int32_t o = 0; n > 0;) {
      const int32_t length = std::min(n, kPieceMax);
      if (FAILED(hr = in.p->Clear()) || FAILED(hr = out.p->Clear()) || FAILED(hr = range.p->SetStart(o)) ||
          FAILED(hr = range.p->SetLength(length)) || FAILED(hr = source->CopyRangeTo(range.p, in.p)))
        return hr;
      // Without an engine the inner call answers S_FALSE, which becomes E_FAIL here. An empty
      // source never reaches this line and answers S_OK with a cleared target.
      if ((hr = TranslateTextObjects(in.p, out.p)) != S_OK) return FAILED(hr) ? hr : E_FAIL;
      if (FAILED(hr = target->AppendObject(out.p))) return hr;
      n -= length;
      o += length;
    }
    KeepTextObjects(this, nullptr, nullptr);  // the pieces go with this call
    return S_OK;
  });
}

// Reads the whole text once, then hands each piece to the same outer sink in order. The first
// answer other than S_OK ends the loop and is returned unchanged, so a missing engine shows as
// S_FALSE unless the document is empty, which answers S_OK.
HRESULT CTranslator::TranslateTextObjectChunks(IHostTextObject* document, IWideTranslationSink* outer) noexcept {
  if (document == nullptr || outer == nullptr) return E_INVALIDARG;
  return GuardCall([&]() -> HRESULT {
    const std::u16string whole = TextOf(document);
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
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    KeepTextObjects(this, source, target);
    // This path delivers to the target object, so no outer sink may be set on the engine while it
    // runs.
    engine->outerObject = nullptr;
    const std::u16string first = TextOf(source);
    HRESULT hr;
    {
      // The inner scope destroys the sink before the target is touched again below. The
      // placeholders go into a copy, because the counterpart text must be the source as it was
      // read.
      CEsOutputSink sink(engine, &reservedWords, source, target);
      sink.ClearCounter();
      std::u16string wide = first;
      InsertPlaceholdersW(&reservedWords, &wide);
      sink.ResetWideBuffer(wide);
      hr = TranslateWide(engine, &sink);
    }
    if (FAILED(hr)) return hr;
    const HRESULT given = target->SetCounterpartText(first.c_str());
    return FAILED(given) ? given : S_OK;
  });
}

HRESULT CTranslator::TranslateTextW(const char16_t* text, IWideTranslationSink* outer) noexcept {
  if (text == nullptr || outer == nullptr) return E_INVALIDARG;
  if (engine == nullptr) return S_FALSE;
  return GuardCall([&]() -> HRESULT {
    KeepTextObjects(this, nullptr, nullptr);
    engine->outerObject = outer;
    // Declared before the sink and so destroyed after it: outerObject stays set while the sink is
    // torn down, and is cleared on every way out, exceptions included.
    CClearOuter clear{engine};
    CEsOutputSink sink(engine, &reservedWords, outer);
    sink.ClearCounter();
    std::u16string wide(text);
    InsertPlaceholdersW(&reservedWords, &wide);
    sink.ResetWideBuffer(wide);
    const HRESULT hr = TranslateWide(engine, &sink);
    return FAILED(hr) ? hr : S_OK;
  });
}

// Collects VAR_TR1, VAR_TR2 and so on until the bag answers something other than S_OK, merges them
// into one host string and then writes the variants back to the bag. Numbering must have no gaps:
// with 1, 2 and 4 present, only the first two are read.
HRESULT CTranslator::ReselectVariants(IHostPropertyBag* bag, const char16_t* first, const char16_t* separator,
                                      const char16_t* last, char16_t** out) noexcept {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  CObjectLock hold(this);
  if (bag == nullptr || engine == nullptr) return E_FAIL;
  return GuardCall([&]() -> HRESULT {
    std::vector<std::u16string> variants;
    for (int k = 1;; ++k) {
      HostValue value;
      StubInitHostValue(&value);
      const HRESULT hr = bag->GetProperty(VariantPropertyName(k).c_str(), &value);
      // The type is saved because the value is cleared before the tests below, which lets both
      // exits leave nothing uncleared. A string value with a null text still counts as an empty
      // variant, while any other type fails the whole call.
      const uint16_t type = value.type;
      if (hr == S_OK && type == VT_BSTR) variants.emplace_back(value.text != nullptr ? value.text : u"");
      StubClearHostValue(&value);
      if (hr != S_OK) break;
      if (type != VT_BSTR) return E_FAIL;
    }
    // A merge needs at least two variants to choose between.
    if (variants.size() < 2) return E_FAIL;
    const std::u16string merged = MergeVariants(first != nullptr ? first : u"", variants,
                                                separator != nullptr ? separator : u"", last != nullptr ? last : u"");
    *out = StubHostStringFrom(merged.c_str(), uint32_t(merged.size()));
    const HRESULT written = zelvo::WriteVariantsToBag(this, bag);
    return FAILED(written) ? written : S_OK;
  });
}

}  // namespace en_es
