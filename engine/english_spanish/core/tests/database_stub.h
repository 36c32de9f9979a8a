// A database double that answers nothing: no interfaces, E_NOTIMPL for every
// call. Tests derive from it and override the calls they answer.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {

// Implements every IDictionaryBase method, so a derived double overrides only the calls its test
// needs. Methods returning E_NOTIMPL leave their output arguments untouched; a caller must check
// the result before reading them. The object keeps no state and counts no references.
class CDatabaseStub : public IDictionaryBase {
 public:
  // Clears the out pointer before failing, so a caller that tests the pointer instead of the
  // result sees no interface either.
  HRESULT QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The counts are constant and Release never deletes, so an instance can live on the stack.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetDictionary(int16_t, IDictionary**) override { return E_NOTIMPL; }
  HRESULT OpenDatabase(const char*, const char*, const char*, const char*, const char*, int16_t,
                       const char* const*, HRESULT*) override {
    return E_NOTIMPL;
  }
  HRESULT GetFlexHeader(int16_t*, int32_t) override { return E_NOTIMPL; }
  HRESULT GetFlexEntry(int16_t, int16_t*) override { return E_NOTIMPL; }
  HRESULT GetDictionaryText(int16_t, int16_t, int16_t, char*) override { return E_NOTIMPL; }
  HRESULT LookUp(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*) override { return E_NOTIMPL; }
  HRESULT SetTemplate(int16_t, int32_t) override { return E_NOTIMPL; }
  HRESULT LookUpPhrase(const char*, int32_t, DictShortEntry*, DictShortEntry*, int16_t*, uint8_t*,
                       DictPhraseWord*, int16_t*, int16_t, int16_t*) override {
    return E_NOTIMPL;
  }
};

}  // namespace en_es
