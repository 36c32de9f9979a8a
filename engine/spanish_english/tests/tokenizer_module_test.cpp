// A Spanish sentence through the engine module over the sample dictionary:
// the words the dictionary knows come back as their dictionary translations.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/itranslator.h"
#include "engine/core/tests/recording_sink.h"
#include "engine/spanish_english/core/framework.h"
#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVOLDB_SAMPLE_DIR)

TEST(TokenizerModuleTest, DictionaryWordsReachTheSink) {
  void* out = nullptr;
  platform::ModuleHandle database = nullptr;
  ASSERT_EQ(platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase, IID_IDictionaryBase, &out,
                                             &database),
            S_OK);
  auto* dictionary = static_cast<IDictionaryBase*>(out);
  ASSERT_EQ(dictionary->OpenDatabase("SE", ZELVOLDB_SAMPLE_DIR, "", "GUEST", nullptr, 0, nullptr, nullptr), S_OK);
  platform::ModuleHandle engine = nullptr;
  ASSERT_EQ(platform::CreateObjectFromModule(ZELVO_SE_MODULE, CLSID_SpanishEnglishEngine, IID_ITranslator, &out,
                                             &engine),
            S_OK);
  auto* translator = static_cast<ITranslator*>(out);
  ASSERT_EQ(translator->Initialize(ZELVO_SE_DATA_DIR, "SE", dictionary), S_OK);
  dictionary->Release();

  zelvo::CRecordingSink sink;
  ASSERT_EQ(translator->Translate("El libro de Nueva York zzzz.", &sink), S_OK);
  const std::string text = sink.Text();
  EXPECT_NE(text.find("book"), std::string::npos) << text;
  EXPECT_NE(text.find("York"), std::string::npos) << text;  // the two-word entry
  EXPECT_NE(text.find("zzzz"), std::string::npos) << text;  // unknown words stay
  translator->Release();
  platform::CloseModule(engine);
  platform::CloseModule(database);
}

#endif

}  // namespace

}  // namespace es_en
