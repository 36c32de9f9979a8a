// The document reader (ReadDocument) on arbitrary files: the first byte picks
// the extension of the file name and the language of a plain text, the rest is
// the file. Text comes back exactly when the answer is kOk.
#include <string>

#include "app/formats/document_formats.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr const char* kNames[] = {"doc.txt", "doc.rtf", "doc.psw", "doc.pwi",
                                  "doc.pwd", "doc.htm", "DOC.RTF", "doc"};
constexpr int16_t kLanguages[] = {1, 2, 32, 0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* name = kNames[data[0] & 7];
  const int16_t language = kLanguages[(data[0] >> 3) & 3];
  const std::string path = fuzz::WriteScratchFile(name, data + 1, size - 1);
  std::u16string text = u"old";
  const formats::FileStatus status = formats::ReadDocument(path, language, text);
  FUZZ_CHECK((status == formats::FileStatus::kOk) == !text.empty());
  return 0;
}
