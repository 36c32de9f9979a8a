// The rich-text reader on arbitrary bytes. Every unit of its text stands for
// at least one byte of the document (a character, an escape or a control
// word), so an accepted document never gives more units than it has bytes.
#include <string>

#include "app/formats/document_formats.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  std::u16string text;
  if (formats::ParseRichText(rtf, text)) FUZZ_CHECK(text.size() <= rtf.size());
  return 0;
}
