// The caller's outer object of the wide-text translation: the six operations
// of ITranslationSink in their slots, then the two wide-path operations.
// Engine text is code page 850; the wide result is UTF-16.
#pragma once

#include <cstdint>

#include "engine/core/itranslator.h"
#include "platform/text/utf.h"

namespace zelvo {

struct IWideTranslationSink : ITranslationSink {
  // 9: the whole translation as UTF-16 text of `length` units.
  virtual HRESULT PutWideTranslation(int32_t length, const WCHAR* text) = 0;
  // 10: fills the 326-byte reserved-word entry of the word at `position`;
  // *convert non-zero asks the engine to pass the entry's translation text
  // through its phrase step.
  virtual HRESULT GetReservedWordEntryEx(const char* position, char* entry, int32_t* convert) = 0;

 protected:
  ~IWideTranslationSink() = default;
};

}  // namespace zelvo
