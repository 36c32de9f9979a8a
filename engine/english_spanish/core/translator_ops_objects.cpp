// The translator's text-object, wide-text and variant operations.
//
// The host's document, stream and range objects come through the platform's
// object creation, which answers E_NOTIMPL on this system; the text-object
// operations therefore carry no text yet.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/host_text_objects.h"
#include "engine/core/module_state.h"
#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/translator.h"

namespace en_es {
namespace {

// "VAR_TR" and the number, as host text.
std::u16string VariantPropertyName(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "VAR_TR%d", k);
  return std::u16string(name, name + std::strlen(name));
}

}  // namespace

HRESULT CTranslator::TranslateTextObject(IHostTextObject* source, IHostTextObject* target) noexcept {
  CObjectLock hold(this);
  if (source == nullptr || target == nullptr) return E_INVALIDARG;
  if (engine == nullptr) return S_FALSE;
  return E_NOTIMPL;  // the work streams and the range cannot be created
}

HRESULT CTranslator::TranslateTextObjectChunks(IHostTextObject* document, IWideTranslationSink* outer) noexcept {
  if (document == nullptr || outer == nullptr) return E_INVALIDARG;
  return engine != nullptr ? S_OK : S_FALSE;
}

HRESULT CTranslator::TranslateTextObjects(IHostTextObject* source, IHostTextObject* target) noexcept {
  if (source == nullptr || target == nullptr) return E_INVALIDARG;
  return engine != nullptr ? S_OK : S_FALSE;
}

HRESULT CTranslator::TranslateTextW(const char16_t* text, IWideTranslationSink* outer) noexcept {
  if (text == nullptr || outer == nullptr) return E_INVALIDARG;
  return engine != nullptr ? S_OK : S_FALSE;
}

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
      const uint16_t type = value.type;
      if (hr == S_OK && type == VT_BSTR) variants.emplace_back(value.text != nullptr ? value.text : u"");
      StubClearHostValue(&value);
      if (hr != S_OK) break;
      if (type != VT_BSTR) return E_FAIL;
    }
    if (variants.size() < 2) return E_FAIL;
    const std::u16string merged = MergeVariants(first != nullptr ? first : u"", variants,
                                                separator != nullptr ? separator : u"", last != nullptr ? last : u"");
    *out = StubHostStringFrom(merged.c_str(), uint32_t(merged.size()));
    return S_OK;
  });
}

}  // namespace en_es
