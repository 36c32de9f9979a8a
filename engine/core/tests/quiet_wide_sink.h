// An outer object of the wide-text path for tests that answers every call
// with nothing to add: no reserved word, no options, each result taken. A
// test's own sink derives from it and keeps what it looks at. Lives on the
// test's frame (the reference counts are not kept).
#pragma once

#include <cstdint>

#include "engine/core/wide_translation_sink.h"

namespace zelvo {

class CQuietWideSink : public IWideTranslationSink {
 public:
  HRESULT QueryInterface(REFIID, void** out) override { return *out = nullptr, E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t, const char*) override { return S_OK; }
  HRESULT PutSourceWord(const char*, zelvo::CEngineFrame*) override { return S_OK; }
  HRESULT GetReservedWordLength(const char*, int16_t* length) override { return *length = 0, S_FALSE; }
  HRESULT GetReservedWordEntry(const char*, char*) override { return E_FAIL; }
  HRESULT GetOptionFlags(int32_t* flags, int32_t) override { return *flags = 0, S_OK; }
  HRESULT PutWordOffsets(int32_t, int32_t*) override { return S_OK; }
  HRESULT PutWideTranslation(int32_t, const WCHAR*) override { return S_OK; }
  HRESULT GetReservedWordEntryEx(const char*, char*, int32_t*) override { return E_FAIL; }

 protected:
  ~CQuietWideSink() = default;
};

}  // namespace zelvo
