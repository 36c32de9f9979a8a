// The translator's text-object, wide-text and variant slots. The engine's
// rules translate one text object or one wide text; the pieces, the working
// objects and the variant collection are the same for both engines.
#include "engine/core/text_object_translation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine_rules.h"
#include "engine/core/module_state.h"
#include "engine/core/text_utils.h"
#include "engine/core/translator.h"
#include "engine/core/variant_bag.h"

namespace zelvo {

namespace {

// One creator for the whole process; while it is null, StubCreateHostObject is used. It is read
// without a lock, so set it before other threads translate text objects.
HostObjectCreator g_creator = nullptr;

HRESULT CreateHostObject(REFCLSID clsid, void** out) {
  return (g_creator != nullptr ? g_creator : StubCreateHostObject)(clsid, nullptr, kHostObjectContext,
                                                                   IID_IUnknown, out);
}

// Holds one reference and gives it back at the end of the scope, which covers the early returns of
// TranslateTextObject. Do not copy it: both copies would release the same reference.
template <class T>
struct COwned {
  T* p = nullptr;
  ~COwned() {
    if (p != nullptr) p->Release();
  }
};

// "VAR_TR" and the number, as host text.
std::u16string VariantPropertyName(int k) {
  const std::string name = "VAR_TR" + std::to_string(k);
  return std::u16string(name.begin(), name.end());
}

}  // namespace

// Copies the host string and frees it at once. A failed read and a null string both come back as
// empty text, so callers cannot tell them from an empty object. The copy ends at the first zero
// character.
std::u16string ReadHostText(IHostTextObject* object) {
  HostString text = nullptr;
  if (FAILED(object->GetText(&text)) || text == nullptr) return {};
  std::u16string copy(text);
  StubFreeHostString(text);
  return copy;
}

void SetHostObjectCreator(HostObjectCreator creator) { g_creator = creator; }

// The new objects are referenced before the old ones are released; otherwise, passing the object
// already kept could destroy it in between. Two nulls just drop what is kept.
void KeepTextObjects(CTranslator* t, IHostTextObject* source, IHostTextObject* target) {
  if (source != nullptr) source->AddRef();
  if (target != nullptr) target->AddRef();
  if (t->sourceObject != nullptr) t->sourceObject->Release();
  if (t->targetObject != nullptr) t->targetObject->Release();
  t->sourceObject = source;
  t->targetObject = target;
}

HRESULT CTranslator::TranslateTextW(const char16_t* text, IWideTranslationSink* outer) noexcept {
  if (text == nullptr || outer == nullptr) return E_INVALIDARG;
  // There is no GuardCall here, so the engine's rules must not let an exception out: in a noexcept
  // method it would end the process.
  return rules->translateTextW(this, text, outer);
}

HRESULT CTranslator::TranslateTextObjects(IHostTextObject* source, IHostTextObject* target) noexcept {
  if (source == nullptr || target == nullptr) return E_INVALIDARG;
  return rules->translateTextObjects(this, source, target);
}

// Successive pieces of at most 16000 characters, each translated on its own.
HRESULT CTranslator::TranslateInPieces(const std::u16string& whole, IWideTranslationSink* outer) {
  // 40000 characters give pieces of 16000, 16000 and 8000. Any result but S_OK, S_FALSE included,
  // stops the loop and is returned as it is; pieces already translated have reached the sink by
  // then. Empty text makes no call and returns S_OK.
  for (size_t o = 0; o < whole.size(); o += kTextPieceMax) {
    const std::u16string piece = whole.substr(o, kTextPieceMax);
    const HRESULT hr = TranslateTextW(piece.c_str(), outer);
    if (hr != S_OK) return hr;
  }
  return S_OK;
}

HRESULT CTranslator::TranslateTextObjectChunks(const char16_t* text, IWideTranslationSink* outer) noexcept {
  if (text == nullptr || outer == nullptr) return E_INVALIDARG;
  // Copying the text can throw, so it has to happen inside the guard as well.
  return GuardCall([&] { return TranslateInPieces(std::u16string(text), outer); });
}

HRESULT CTranslator::TranslateTextObjectChunks(IHostTextObject* document, IWideTranslationSink* outer) noexcept {
  if (document == nullptr || outer == nullptr) return E_INVALIDARG;
  return GuardCall([&] { return TranslateInPieces(ReadHostText(document), outer); });
}

// Copies the source piece by piece into a working object, translates that into a second one and
// appends the result to the target. The working objects live inside the lambda, so they are
// released before the lock object goes out of scope.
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
    // A creator may report success and still hand out null, so the pointers are checked before
    // first use.
    if (in.p == nullptr || out.p == nullptr || range.p == nullptr) return E_FAIL;
    int32_t n = int32_t(ReadHostText(source).size());
    if (FAILED(hr = target->Clear())) return hr;
    // n is what remains and o where the next piece starts: 40000 characters give (0,16000),
    // (16000,16000) and (32000,8000). The same three objects serve each round, so both texts are
    // cleared first; otherwise earlier pieces would be appended again.
    for (int32_t o = 0; n > 0;) {
      const int32_t length = std::min(n, kTextPieceMax);
      if (FAILED(hr = in.p->Clear()) || FAILED(hr = out.p->Clear()) || FAILED(hr = range.p->SetStart(o)) ||
          FAILED(hr = range.p->SetLength(length)) || FAILED(hr = source->CopyRangeTo(range.p, in.p)))
        return hr;
      // A success code other than S_OK becomes E_FAIL, so the caller does not take a partly filled
      // target for a finished one.
      if ((hr = TranslateTextObjects(in.p, out.p)) != S_OK) return FAILED(hr) ? hr : E_FAIL;
      if (FAILED(hr = target->AppendObject(out.p))) return hr;
      n -= length;
      o += length;
    }
    KeepTextObjects(this, nullptr, nullptr);  // the pieces go with this call
    return S_OK;
  });
}

// "VAR_TR1", "VAR_TR2", ... up to the first that is absent; a value that is
// not a string, or fewer than two variants, fail.
HRESULT CTranslator::ReselectVariants(IHostPropertyBag* properties, const char16_t* first, const char16_t* separator,
                                      const char16_t* last, char16_t** out) noexcept {
  // The output is set to null before anything can fail, so an early failure leaves no stray
  // pointer with the caller.
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  CObjectLock hold(this);
  hold.Lock();
  if (properties == nullptr || engine == nullptr) return E_FAIL;
  return GuardCall([&]() -> HRESULT {
    std::vector<std::u16string> variants;
    // Counting starts at 1 and a gap ends the list: with VAR_TR1, VAR_TR2 and VAR_TR4, two
    // variants are read.
    for (int k = 1;; ++k) {
      HostValue value;
      StubInitHostValue(&value);
      const HRESULT hr = properties->GetProperty(VariantPropertyName(k).c_str(), &value);
      // The type is saved and the string copied before the value is cleared, and the clearing
      // comes before both exits, so each value read is given back.
      const uint16_t type = value.type;
      if (hr == S_OK && type == VT_BSTR) variants.emplace_back(value.text != nullptr ? value.text : u"");
      StubClearHostValue(&value);
      if (hr != S_OK) break;
      if (type != VT_BSTR) return E_FAIL;
    }
    if (variants.size() < 2) return E_FAIL;
    std::u16string result;
    // Null texts are passed as empty ones, and any failure of the rules is reported as E_FAIL.
    if (FAILED(rules->reselectVariants(engine, first != nullptr ? first : u"", variants,
                                       separator != nullptr ? separator : u"", last != nullptr ? last : u"",
                                       &result)))
      return E_FAIL;
    *out = StubHostStringFrom(result.c_str(), uint32_t(result.size()));
    const HRESULT written = WriteVariantsToBag(static_cast<ITranslator*>(this), properties);
    return FAILED(written) ? written : S_OK;
  });
}

}  // namespace zelvo
