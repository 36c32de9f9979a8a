// The translator and engine context seen from inside: the process-wide tables,
// the load messages and the dictionary interfaces the engine holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/spanish_english/core/data_files.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/load_status.h"
#include "engine/core/module_state.h"
#include "engine/core/names_table.h"
#include "engine/core/translator.h"
#include "engine/spanish_english/core/ending_tree.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/prefix_table.h"
#include "engine/spanish_english/tests/fake_dictionary.h"

namespace es_en {

namespace {

namespace fs = std::filesystem;

// Works on a private copy of the data folder, so a test may rename files in it without touching
// the source data. Translators made by NewTranslator are collected here and released in TearDown.
class TranslatorCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests running side by side in separate
    // processes do not share a copy.
    dataDir_ = fs::temp_directory_path() /
               ("zelvo_core_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that broke off before TearDown leaves its folder behind, and fs::copy without options
    // fails on files that already exist.
    fs::remove_all(dataDir_);
    fs::copy(ZELVO_SE_DATA_DIR, dataDir_);
  }
  void TearDown() override {
    // The releases come before the checks: the process-wide tables have to be gone once no
    // translator holds an engine.
    for (ITranslator* translator : translators_) translator->Release();
    EXPECT_EQ(g_engineCount, 0);
    EXPECT_EQ(g_Spk, nullptr);
    EXPECT_EQ(g_nameTable, nullptr);
    fs::remove_all(dataDir_);
  }
  // The fixture keeps the reference, so a test must not release the result itself.
  ITranslator* NewTranslator() {
    void* out = nullptr;
    EXPECT_EQ(GetTranslatorClassObject(CLSID_SpanishEnglishEngine, IID_IClassFactory, &out),
              S_OK);
    auto* factory = static_cast<IClassFactory*>(out);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_ITranslator, &out), S_OK);
    void* aggregated = nullptr;
    // A COM class that cannot be aggregated refuses a non-null outer object; the factory merely
    // serves as one here.
    EXPECT_EQ(factory->CreateInstance(factory, IID_ITranslator, &aggregated), CLASS_E_NOAGGREGATION);
    // The translator has to stay usable after its factory is released.
    factory->Release();
    translators_.push_back(static_cast<ITranslator*>(out));
    return translators_.back();
  }
  HRESULT Initialize(ITranslator* translator, IDictionaryBase* dictionary) {
    // The path string is a temporary, valid only until the call returns.
    return translator->Initialize((dataDir_.string() + "/").c_str(), "SE", dictionary);
  }

  fs::path dataDir_;
  // Before the translators: they outlive every translator that holds them.
  CFakeDictionary dictionary_;
  CFakeDictionary plain_;
  CFakeDictionary withLookup_{true};
  std::vector<ITranslator*> translators_;
};

TEST_F(TranslatorCoreTest, TheDirectionFolderLoadsWhole) {
  ASSERT_EQ(Initialize(NewTranslator(), &dictionary_), S_OK);
  EXPECT_EQ(g_engineCount, 1);
  EXPECT_STREQ(g_lastLoadError, "");
  EXPECT_STREQ(PrefixAt(0), "ante");
  EXPECT_NE(FindTrieNode("ando"), 0);
  ASSERT_NE(g_nameTable, nullptr);
  EXPECT_NE(g_nameTable->Find("DE"), 0);
  EXPECT_EQ(g_flexHeader[17], 117);
  EXPECT_EQ(g_adjectiveParadigmBase, 113);
  EXPECT_EQ(g_verbParadigmBase, 114);
  // Both ends are a base plus a count: 116 + 80 = 196 and 117 + 105 = 222, where 117 is the header
  // value checked above.
  EXPECT_EQ(g_adjectiveCodeEnd, 116 + 80);
  EXPECT_EQ(g_verbCodeEnd, 117 + 105);
  EXPECT_EQ(g_flexTable[299], 300);
}

TEST_F(TranslatorCoreTest, AFailedLoadReportsItsFileAndTheNextInitializeLoadsAgain) {
  struct Case {
    const char* file;
    const char* message;
  } cases[] = {{"PREFIX.SE", ": cannot open pref"},      {"TREE2.SE", ": tree not found"},
               {"LEXOMON.SE", ": omon not found"},       {"LEXADJ.SE", ": file not found (LoadAdjGram)"},
               {"LEXVERB.SE", ": verb gram not found"}, {"NAMES.SE", ": names.xx not found"}};
  // One translator serves all rounds, so a round also shows that the failure before it left the
  // object usable.
  ITranslator* translator = NewTranslator();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::rename(dataDir_ / c.file, dataDir_ / "away");
    EXPECT_EQ(Initialize(translator, &dictionary_), E_FAIL);
    EXPECT_STREQ(g_lastLoadError, c.message);
    EXPECT_EQ(g_engineCount, 0);
    EXPECT_EQ(g_Spk, nullptr);  // nothing of the failed load is left behind
    EXPECT_EQ(g_nameTable, nullptr);
    // Putting the file back keeps exactly one file missing per round.
    fs::rename(dataDir_ / "away", dataDir_ / c.file);
  }
  // The data files are all in place again; this failure comes from the dictionary, which supplies
  // the flex data.
  dictionary_.flexFails = true;
  EXPECT_EQ(Initialize(translator, &dictionary_), E_FAIL);
  EXPECT_STREQ(g_lastLoadError, ": flex read error");
  dictionary_.flexFails = false;
  EXPECT_EQ(Initialize(translator, &dictionary_), S_OK);
  EXPECT_STREQ(g_lastLoadError, "");
  // Seven failed calls came before the good one, six for files and one for flex; a count of 1
  // shows that none of them kept a reference.
  EXPECT_EQ(dictionary_.refs, 1);
}

TEST_F(TranslatorCoreTest, AFreshEngineHoldsItsBuffers) {
  CEngine* engine = CreateEngine(&dictionary_);
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->wordList, nullptr);
  EXPECT_EQ(engine->sentence, nullptr);
  EXPECT_NE(engine->window, nullptr);
  EXPECT_NE(engine->outputWords, nullptr);
  // 26 + 998 makes 1024 characters before the terminating null.
  EXPECT_EQ(std::string(engine->templateLine), std::string(26, '0') + std::string(998, ' '));
  EXPECT_EQ(engine->wordInfo.engine, engine);
  EXPECT_EQ(engine->dictionary, &dictionary_);
  EXPECT_EQ(dictionary_.refs, 0);  // Initialize takes the reference, not CreateEngine
  DestroyEngine(engine);
}

TEST_F(TranslatorCoreTest, TheEngineQueriesTheLookUpInterfacesOfItsDictionary) {
  CEngine* engine = CreateEngine(&plain_);
  ASSERT_NE(engine, nullptr);
  // ReleaseDictionary gives this reference back; without it the check for zero below would fail.
  plain_.AddRef();  // the engine's reference, as Initialize takes it
  EXPECT_EQ(engine->lookup, nullptr);
  EXPECT_EQ(engine->lookup2, nullptr);

  ReleaseDictionary(engine);
  withLookup_.AddRef();
  AttachDictionary(engine, &withLookup_);
  EXPECT_EQ(plain_.refs, 0);
  EXPECT_EQ(engine->lookup, &withLookup_);
  EXPECT_EQ(engine->lookup2, nullptr);  // it offers no second look-up interface
  // One reference was added by hand above, the other came with the look-up interface; a single
  // ReleaseDictionary returns both.
  EXPECT_EQ(withLookup_.refs, 2);

  ReleaseDictionary(engine);
  ReleaseDictionary(engine);  // a second release releases nothing
  EXPECT_EQ(withLookup_.refs, 0);
  EXPECT_EQ(engine->dictionary, nullptr);
  DestroyEngine(engine);
}

}  // namespace

}  // namespace es_en
