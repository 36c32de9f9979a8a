// ITranslator::Translate of an engine module (Spanish to English, or English
// to Spanish for es_engine_translate) on arbitrary 8-bit text (up to its first NUL), as the host asks (no option bits). Everything the
// engine hands to the sink is read back whole, so a length that overstates its
// text shows. A short text is translated once more with the variant and
// transliteration options, and goes through TranslatePhrase and IsKnownWord.
#include <cstring>
#include <string>

#include "fuzz/engine_host.h"
#include "fuzz/fuzz_support.h"

namespace {

// The option bits a host may set: alternatives, transliteration, long variants.
constexpr int32_t kAllOptions = 0x4 | 0x8 | 0x10;

class CCheckingSink final : public zelvo::ITranslationSink {
 public:
  explicit CCheckingSink(int32_t flags) : flags_(flags) {}
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t length, const char* text) override {
    FUZZ_CHECK(text != nullptr || length == 0);
    if (length > 0) output_.append(text, length);
    return S_OK;
  }
  HRESULT PutSourceWord(const char* word, zelvo::CEngineFrame*) override {
    FUZZ_CHECK(word != nullptr);
    output_ += word;
    return S_OK;
  }
  HRESULT GetReservedWordLength(const char* position, int16_t* length) override {
    FUZZ_CHECK(position != nullptr && length != nullptr);
    return S_OK;
  }
  HRESULT GetReservedWordEntry(const char*, char*) override { return E_FAIL; }
  HRESULT GetOptionFlags(int32_t* flags, int32_t) override {
    FUZZ_CHECK(flags != nullptr);
    *flags = flags_;
    return S_OK;
  }
  HRESULT PutWordOffsets(int32_t count, int32_t* values) override {
    FUZZ_CHECK(count >= 0 && count % 4 == 0);
    for (int32_t i = 0; i < count; ++i) checksum_ += values[i];
    return S_OK;
  }

 private:
  int32_t flags_;
  std::string output_;
  int64_t checksum_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EngineTranslator();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelvo::ITranslator* translator = fuzz::EngineTranslator();
  const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
  CCheckingSink sink(0);
  translator->Translate(text.c_str(), &sink);
  if (text.size() < 256) {
    CCheckingSink withOptions(kAllOptions);
    translator->Translate(text.c_str(), &withOptions);
    char phrase[512];
    std::memset(phrase, 0x55, sizeof phrase);
    if (translator->TranslatePhrase(text.c_str(), 512, phrase) == S_OK)
      FUZZ_CHECK(std::memchr(phrase, '\0', sizeof phrase) != nullptr);
    int32_t known = -1;
    translator->IsKnownWord(text.c_str(), &known);
  }
  return 0;
}
