// The engine module over the real dictionary component, both loaded by file
// name as the host loads them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/itranslator.h"
#include "engine/spanish_english/core/framework.h"
#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVOLDB_SAMPLE_DIR)

// Opens a dictionary database through its own module, hands it to an engine created from a second
// module, and asks that engine about one known and one unknown word. The database comes from the
// sample folder, while the engine gets its own data folder. Control then runs backwards: the test
// drops its dictionary reference, then the translator, and only then may both modules report that
// they can unload. Without the component's build macros a skipped test of the same name takes its
// place.
TEST(DictionaryComponentTest, InitializeRunsAgainstTheDirectionFolderAndTheComponent) {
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
  EXPECT_EQ(translator->Initialize(ZELVO_SE_DATA_DIR, "SE", dictionary), S_OK);
  dictionary->Release();  // as the host does: the engine holds its own reference
  // Starts at -1, which is neither answer, so a call that wrote nothing would show.
  int32_t known = -1;
  EXPECT_EQ(translator->IsKnownWord("casa", &known), S_OK);
  EXPECT_EQ(known, 1);
  EXPECT_EQ(translator->IsKnownWord("zzzz", &known), S_OK);
  EXPECT_EQ(known, 0);
  translator->Release();

  // Fetches the export by name from the given module; S_OK from it means no object of that module
  // is alive.
  auto canUnload = [](platform::ModuleHandle module) {
    return reinterpret_cast<PFN_DllCanUnloadNow>(platform::FindExport(module, "DllCanUnloadNow"))();
  };
  EXPECT_EQ(canUnload(engine), S_OK);
  EXPECT_EQ(canUnload(database), S_OK);  // the engine released the dictionary
  // Closing comes last, because the check above runs code inside the modules.
  platform::CloseModule(engine);
  platform::CloseModule(database);
}

#else

TEST(DictionaryComponentTest, InitializeRunsAgainstTheDirectionFolderAndTheComponent) {
  GTEST_SKIP() << "the dictionary component is not part of this build";
}

#endif

}  // namespace

}  // namespace es_en
