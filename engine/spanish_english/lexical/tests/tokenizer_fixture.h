// An engine over a small dictionary compiled from source text in the test and
// served by the dictionary component, with a window that maps each character
// to its request position, for the tokenizer tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/tests/entry_fixtures.h"
#include "engine/spanish_english/lexical/tests/lookup_fixture.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"
#include "tools/dictc/store_writer.h"

namespace es_en {

namespace tokenizer_fixture {

// The dictionary of the tokenizer tests.
inline constexpr char kDictionary[] = R"(
dictionary SE
entry casa
  features noun, paradigm casa
  tr house | house
entry nuevo
  features adjective, paradigm nuevo
  tr new | new
entry york
  features noun, paradigm ciudad
  tr York | house
entry nueva york
  features noun, 8=n
  tr New York
entry kb
  features noun, paradigm ciudad
  tr KB | house
entry sr.
  features noun, paradigm ciudad
  tr Mr. | house
entry etc.
  features adverb
  tr etc.
entry luego
  features adverb
  tr then
entry informaci\xA2n
  features noun, paradigm ciudad
  tr information | house
entry importante
  features adjective, paradigm grande
  tr important | new
)";

// The engine over the dictionary source `Dictionary`.
template <const char* Dictionary>
class TokenizerTestOver : public ::testing::Test {
 protected:
  // Runs once for the whole suite, since compiling the dictionary and loading the module need no
  // repeat per test. The order matters: paradigms are loaded before the source that names them is
  // compiled, the file is written before the database is opened, and LoadFlex reads from the open
  // database. A failed ASSERT returns early; if base_ is still null by then, SetUp fails each
  // test.
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/tokenizer_fixture_XXXXXX";
    // mkdtemp replaces the X's in place, so pattern must be a writable array, and dir points into
    // it. folder_ keeps a copy for the clean-up.
    const char* dir = mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    folder_ = dir;
    dictc::CDiagnostics diagnostics;
    dictc::CParadigmSet paradigms;
    paradigms.Load(lookup_test::WriteFile(dir, "paradigms.txt", lookup_test::kParadigms), &diagnostics);
    dictc::CompiledDictionary compiled;
    dictc::CompileDictionarySource(lookup_test::WriteFile(dir, "tokenizer.dict", Dictionary),
                                   lexical_test::TestFeatures(), paradigms, &compiled, &diagnostics);
    // Every diagnostic becomes a failure of its own without ending the setup, so one run shows
    // them all.
    for (const std::string& message : diagnostics.messages()) ADD_FAILURE() << message;
    std::string error;
    ASSERT_TRUE(dictc::WriteDictionaryFile(std::string(dir) + "/se_general.zdb", compiled, paradigms, &error))
        << error;
    const char* bin = std::getenv("ZELVO_BIN");
    ASSERT_NE(bin, nullptr) << "ZELVO_BIN names the folder of zelvoldb.dll";
    ASSERT_EQ(platform::CreateObjectFromModule(std::string(bin) + "/zelvoldb.dll", CLSID_DictionaryDatabase,
                                               IID_IDictionaryBase, reinterpret_cast<void**>(&base_), &module_,
                                               &error),
              S_OK)
        << error;
    ASSERT_EQ(base_->OpenDatabase("SE", dir, dir, "GUEST", nullptr, 0, nullptr, nullptr), S_OK);
    ASSERT_EQ(LoadFlex("FLEX", base_), 0);
  }
  static void TearDownTestSuite() {
    if (base_ != nullptr) base_->Release();
    base_ = nullptr;
    // The error_code overload reports a failed removal without throwing, so clean-up cannot fail
    // the suite.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void SetUp() override {
    ASSERT_NE(base_, nullptr);
    base_->AddRef();  // the engine's reference
    engine_ = CreateEngine(base_);
    ASSERT_NE(engine_, nullptr);
  }
  // Also runs after a SetUp that stopped early, hence the null check. The word list is deleted and
  // its pointer cleared before the engine that holds it is destroyed.
  void TearDown() override {
    if (engine_ == nullptr) return;
    delete engine_->wordList;
    engine_->wordList = nullptr;
    ReleaseDictionary(engine_);
    DestroyEngine(engine_);
  }

  CEngine* e() { return engine_; }

  // The window is `text` as it stands; window position i maps to request
  // position i (blanks to none). The whole request fits the window.
  void SetWindow(const std::string& text) {
    // callerText points into this member, so the request text outlives the caller's argument and
    // stays valid until the next SetWindow.
    request_ = text;
    // Blanks fill the buffer behind the text, so nothing of a longer earlier window remains. The
    // text must fit in kWindowBufferSize - 1 characters, as the copy does not check.
    std::memset(e()->window, ' ', kWindowBufferSize - 1);
    std::memcpy(e()->window, text.data(), text.size());
    e()->windowLength = static_cast<int16_t>(text.size());
    e()->callerText = request_.c_str();
    e()->callerLength = static_cast<int32_t>(request_.size());
    e()->endOfInput = 1;
    CWordInfoTable& table = e()->wordInfo;
    // Covers the full capacity to clear old mappings as well. "a b" gives 0, -1, 2 and then -1
    // throughout; the end map holds the character's own position, not the one after it.
    for (int i = 0; i < table.positionCapacity; ++i) {
      const bool mapped = i < static_cast<int>(text.size()) && text[i] != ' ';
      table.startMap[i] = table.endMap[i] = mapped ? i : -1;
    }
    // Blanks count too: "a b" gives 3.
    table.mappedCount = static_cast<int32_t>(text.size());
  }

  // Tokenises `window` into a fresh word list.
  void Tokenize(const std::string& window) {
    // Carried text and initialCapital are not reset here, so a test can set them beforehand. Word
    // pointers from an earlier call die with the old list.
    SetWindow(window);
    delete e()->wordList;
    e()->wordList = new CWordList(nullptr, nullptr);
    TokenizeSentence(e());
  }

  int Count() { return e()->wordList->Count(); }
  CWord* Word(int p) { return GetWordAt(e(), static_cast<int16_t>(p)); }
  std::string Text(int p) { return Word(p) != nullptr ? Word(p)->text : "<none>"; }
  // Reads the first reading only; t counts its translations from 0, so "10KB" gives "10" for 0 and
  // "KB" for 1.
  std::string Translation(int p, int t = 0) {
    TranslationVariant* v = GetTranslationAt(e(), static_cast<int16_t>(p), 0, static_cast<int16_t>(t));
    return v != nullptr ? v->text : "<none>";
  }
  // -1 means there is no such translation.
  int16_t Code(int p) {
    TranslationVariant* v = GetTranslationAt(e(), static_cast<int16_t>(p), 0, 0);
    return v != nullptr ? v->code : -1;
  }
  // p must name an existing word, because the code is indexed directly. k counts from 0: for "21",
  // k 0 is 'h' and k 2 is '2'.
  char CodeAt(int p, int k) { return GetGrammarCodeAt(e(), static_cast<int16_t>(p), 0)[k]; }
  // Word texts joined by '|'.
  std::string Texts() {
    std::string out;
    for (int i = 1; i <= Count(); ++i) out += (i > 1 ? "|" : "") + Text(i);
    return out;
  }

 private:
  // As static members of a template, these exist once per dictionary, so suites over different
  // sources do not share a database.
  static inline std::string folder_;
  static inline IDictionaryBase* base_ = nullptr;
  static inline platform::ModuleHandle module_ = nullptr;
  CEngine* engine_ = nullptr;
  std::string request_;
};

using TokenizerTest = TokenizerTestOver<kDictionary>;

}  // namespace tokenizer_fixture

}  // namespace es_en
