// The direction as a host runs it, for tests: SEXLAT32.DLL loaded by file
// name and initialised on the built direction folder (BUILD/data/SE) with the
// direction's dictionary opened through zelvoldb.dll. Header only, so that the
// data tests can use it too. Engine text throughout (code page 850).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/itranslator.h"
#include "engine/core/tests/recording_sink.h"
#include "engine/spanish_english/core/framework.h"
#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

class CBuiltDirection {
 public:
  CBuiltDirection() = default;
  CBuiltDirection(const CBuiltDirection&) = delete;
  CBuiltDirection& operator=(const CBuiltDirection&) = delete;
  ~CBuiltDirection() {
    if (translator_ != nullptr) translator_->Release();
    if (dictionary_ != nullptr) dictionary_->Release();
    platform::CloseModule(engineModule_);
    platform::CloseModule(databaseModule_);
  }

  // Opens the dictionary and the engine; false with *error saying why not.
  bool Open(const char* databaseModule, const char* engineModule, const char* folder, std::string* error) {
    void* out = nullptr;
    if (platform::CreateObjectFromModule(databaseModule, CLSID_DictionaryDatabase, IID_IDictionaryBase, &out,
                                         &databaseModule_, error) != S_OK)
      return false;
    dictionary_ = static_cast<IDictionaryBase*>(out);
    if (dictionary_->OpenDatabase("SE", folder, "", "GUEST", nullptr, 0, nullptr, nullptr) != S_OK)
      return (*error = std::string("no SE dictionary in ") + folder, false);
    if (platform::CreateObjectFromModule(engineModule, CLSID_SpanishEnglishEngine, IID_ITranslator, &out,
                                         &engineModule_, error) != S_OK)
      return false;
    translator_ = static_cast<ITranslator*>(out);
    if (translator_->Initialize(folder, "SE", dictionary_) != S_OK)
      return (*error = std::string("the engine does not initialise on ") + folder, false);
    return true;
  }

  ITranslator* translator() const { return translator_; }

  // Translates `text` with a recording sink: the translation and every word
  // the engine reported as staying in Spanish come back in *sink.
  HRESULT Translate(const std::string& text, zelvo::CRecordingSink* sink) const {
    return translator_->Translate(text.c_str(), sink);
  }

  // Slot 11 (LookUpWord) with a buffer of `size` bytes; the answer's bytes.
  std::vector<unsigned char> LookUp(const std::string& word, int32_t type, int32_t size = 1 << 16) const {
    std::vector<unsigned char> buffer(static_cast<size_t>(size));
    int32_t length = -1;
    if (translator_->LookUpWord(type, 0, word.c_str(), buffer.data(), size, &length) != S_OK || length < 0)
      return {};
    buffer.resize(static_cast<size_t>(length < size ? length : size));
    return buffer;
  }

 private:
  platform::ModuleHandle databaseModule_ = nullptr;
  platform::ModuleHandle engineModule_ = nullptr;
  IDictionaryBase* dictionary_ = nullptr;
  ITranslator* translator_ = nullptr;
};

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)
// A test suite that shares one opened direction.
class CBuiltDirectionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    direction_ = new CBuiltDirection;
    std::string error;
    ASSERT_TRUE(direction_->Open(ZELVOLDB_MODULE, ZELVO_SE_MODULE, ZELVO_SE_DATA_DIR, &error)) << error;
  }
  static void TearDownTestSuite() {
    delete direction_;
    direction_ = nullptr;
  }
  // The English of `text` as the host's sink receives it.
  static std::string Translate(const std::string& text) {
    zelvo::CRecordingSink sink;
    EXPECT_EQ(direction_->Translate(text, &sink), S_OK);
    return sink.Text();
  }
  static inline CBuiltDirection* direction_ = nullptr;
};
#endif

}  // namespace es_en
