// An engine over a small Spanish-English dictionary compiled from the source
// text below (through the dictionary compiler and the dictionary component),
// with the ending tables of a small endings source, for the token look-up
// tests. A window of text is tokenised by hand, token by token, the way the
// tokenizer leaves the engine before it looks a token up.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/ending_tree.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/spelling_tests.h"
#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"
#include "tools/dictc/dictionary_source.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"
#include "tools/dictc/store_writer.h"
#include "tools/tables/table_writers.h"

namespace es_en {

namespace lookup_test {

// Spanish nouns 1..200 (casa 101: letter 0x8D), adjectives 201..260 (nuevo
// 201: letter ')'), verbs 261..300; English nouns 301.., adjectives 401..,
// verbs 601...
inline constexpr char kParadigms[] = R"(
header target-verb-count 80
header source-noun-forms 2
header source-adjective-forms 12
header source-verb-forms 75
header target-noun-forms 2
header target-middle-forms 4
header target-verb-forms 5
header source-noun-max 200
header source-adjective-max 260
header source-verb-max 300
header target-adjective-start 400
header target-verb-start 600

paradigm source-noun 1 libro
  letters ma
  forms o os
paradigm source-noun 101 casa
  letters ga
  forms a as
paradigm source-noun 102 ciudad
  letters ga
  forms - es
paradigm source-noun 103 artista
  letters xa
  forms a as
paradigm source-noun 104 lunes
  letters ya
  forms s s
paradigm source-adjective 1 nuevo
  letters aa
  forms o a os as amente \xA1simo \xA1sima \xA1simos \xA1simas
paradigm source-adjective 2 grande
  letters aa
  forms e e es es emente
paradigm source-verb 1 hablar
  forms ar o as a amos \xA0is an aba abas aba \xA0bamos abais aban
  form 26 \x82
  form 27 aste
  form 28 \xA2
  form 29 amos
  form 30 asteis
  form 31 aron
  form 61 ado
  form 62 ando
paradigm source-verb 2 salir
  forms ir go es e imos \xA1s en
  form 56 -

paradigm target-noun 1 house
  forms - s
paradigm target-adjective 1 new
  forms - er est ly
paradigm target-verb 1 work
  forms - s ed ed ing
)";

// The source text for the dictionary compiler. The paradigm names, and the names after '|' in the
// "tr" lines, must exist in kParadigms. The literal is raw, so "\x82l" reaches the compiler with
// its backslash and is left for it to read. Two shapes of ambiguity are covered: "rojo" has two
// entries, an adjective and a noun, while "banco" is one entry with two homonyms. The headwords of
// several words let a look-up match beyond its first token.
inline constexpr char kDictionary[] = R"(
dictionary SE

entry casa
  features noun, paradigm casa
  tr house | house
entry casar
  features verb, paradigm hablar
  tr marry | work
entry libro
  features noun, paradigm libro
  tr book | house
entry ciudad
  features noun, paradigm ciudad
  tr city | house
entry artista
  features noun, paradigm artista
  tr artist | house
entry lunes
  features noun, paradigm lunes
  tr Monday | house
entry nuevo
  features adjective, paradigm nuevo
  tr new | new
entry blanco
  features adjective, paradigm nuevo
  tr white | new
entry grande
  features adjective, paradigm grande
  tr big | new
entry hablar
  features verb, paradigm hablar, 14=r
  tr speak | work
entry salir
  features verb, paradigm salir
  tr leave | work
entry rojo
  features adjective, paradigm nuevo
  tr red | new
entry rojo
  features noun, paradigm libro
  tr redness | house
entry el
  features article
  tr the
entry la
  features article
  tr the
entry lo
  features pronoun, 5=o
  tr it
entry \x82l
  features pronoun
  tr he
entry mesa
  features noun, paradigm casa, no-later-variant
  tr table | house
entry banco
  features 0=4, paradigm libro, paradigm@9 libro
  homonym
    tr bank | house
  homonym
    short \xAA
    tr bench | house
entry nueva york
  features noun
  tr New York
entry casa blanca
  features noun, paradigm casa, 39=x, 130=11n1\x8D2a1)00000000
  tr White House
entry a trav\xA2s de
  features preposition
  tr through
entry junto a
  features preposition
  tr next to
entry hablar claro
  features verb, paradigm hablar, 47=x, 330=11v2)000000000000
  tr speak plainly | work
)";

// Record 1 completes "sal"; each ending lists the endings that replace it.
inline constexpr char kEndings[] = R"(
"": ir
ar:
er:
ir:
a: ar er ir o
s: ""
as: a ar
amos: ar
o: ar
)";

// Binary mode keeps the bytes as they are, which the ending tables need. The stream is a temporary
// that closes at the end of its statement, so the file is complete before its path is handed to a
// reader.
inline std::string WriteFile(const std::string& dir, const std::string& name, const std::string& text) {
  const std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The dictionary component with the compiled fixture, and the ending tables;
// made once per test program.
class CFixtureData {
 public:
  // The function-local static is built at the first call and destroyed at program exit, so the
  // costly compile runs once and the temporary folder lives as long as the tests.
  static CFixtureData& Get() {
    static CFixtureData data;
    return data;
  }
  // The pointer is lent: the fixture keeps its own reference, and whoever hands it to an owner
  // that releases it must call AddRef first.
  IDictionaryBase* dictionary() const { return dictionary_; }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  ~CFixtureData() {
    // The order matters: the object's code lives in the module, so it is released before the
    // module is closed, and the folder goes last, when the database in it is no longer in use. The
    // error_code form of remove_all keeps a failed removal from throwing out of a destructor.
    if (dictionary_ != nullptr) dictionary_->Release();
    if (module_ != nullptr) platform::CloseModule(module_);
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

 private:
  CFixtureData() {
    // mkdtemp overwrites the six X in place, so it needs this writable string and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "lookup_fixture_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      error_ = "no temporary folder";
      return;
    }
    // Set only once the folder exists; after a failed mkdtemp it stays empty and the destructor
    // removes nothing.
    dir_ = pattern;
    // Each stage needs the one before it, and the first failure ends the chain with its text in
    // error_, which ok() reads. A constructor has no return value, so SetUp reports the failure.
    if (!CompileDictionary(dir_) || !OpenComponent(dir_)) return;
    LoadEndings(dir_);
  }

  // Features and paradigms are loaded before the dictionary source because its entries refer to
  // both by name.
  bool CompileDictionary(const std::string& dir) {
    dictc::CDiagnostics diagnostics;
    dictc::CFeatureTable features;
    dictc::CParadigmSet paradigms;
    features.Load(ZELVO_FEATURES, &diagnostics);
    paradigms.Load(WriteFile(dir, "paradigms.txt", kParadigms), &diagnostics);
    dictc::CompiledDictionary compiled;
    dictc::CompileDictionarySource(WriteFile(dir, "fixture.dict", kDictionary), features, paradigms, &compiled,
                                   &diagnostics);
    // All messages are joined, so one failed run shows every complaint about the fixture text. A
    // single message of whatever kind stops the build here.
    for (const std::string& message : diagnostics.messages()) error_ += message + "\n";
    if (!error_.empty()) return false;
    if (!dictc::WriteDictionaryFile(dir + "/se_general.zdb", compiled, paradigms, &error_)) return false;
    return true;
  }

  bool OpenComponent(const std::string& dir) {
    const char* bin = std::getenv("ZELVO_BIN");
    if (bin == nullptr) {
      error_ = "ZELVO_BIN names the folder of zelvoldb.dll";
      return false;
    }
    // On success this fills dictionary_ and module_, which the destructor gives back; on failure
    // the loader's own text is left in error_.
    if (platform::CreateObjectFromModule(std::string(bin) + "/zelvoldb.dll", CLSID_DictionaryDatabase,
                                         IID_IDictionaryBase, reinterpret_cast<void**>(&dictionary_), &module_,
                                         &error_) != S_OK)
      return false;
    if (dictionary_->OpenDatabase("SE", dir.c_str(), dir.c_str(), "GUEST", nullptr, 0, nullptr, nullptr) != S_OK) {
      error_ = "the fixture dictionary does not open";
      return false;
    }
    // The paradigm data is read through the open dictionary, so this has to follow OpenDatabase.
    if (LoadFlex("FLEX", dictionary_) != 0) error_ = "no paradigm data";
    return error_.empty();
  }

  bool LoadEndings(const std::string& dir) {
    try {
      const tables::EndingFiles files = tables::BuildEndingFiles(WriteFile(dir, "endings.txt", kEndings));
      // Built from a pair of iterators, so zero bytes inside the table are kept; a C string would
      // end at the first one.
      const std::string tree = WriteFile(dir, "TREE.SE", std::string(files.tree.begin(), files.tree.end()));
      const std::string tree2 = WriteFile(dir, "TREE2.SE", std::string(files.tree2.begin(), files.tree2.end()));
      if (LoadTree(tree.c_str()) != 0 || LoadTree2(tree2.c_str()) != 0) error_ = "the ending tables do not load";
    } catch (const std::exception& e) {
      // Caught here so that a bad endings source becomes a failed assertion with its message in
      // SetUp and does not escape from the construction of the static.
      error_ = e.what();
    }
    return error_.empty();
  }

  std::string dir_;
  platform::ModuleHandle module_ = nullptr;
  IDictionaryBase* dictionary_ = nullptr;
  std::string error_;
};

// A test over one engine and one window of text.
class LookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CFixtureData& data = CFixtureData::Get();
    ASSERT_TRUE(data.ok()) << data.error();
    data.dictionary()->AddRef();  // the engine releases it with its look-up interfaces
    e_ = CreateEngine(data.dictionary());
    ASSERT_NE(e_, nullptr);
  }
  void TearDown() override {
    // googletest calls TearDown even when an assertion in SetUp failed, and then there may be no
    // engine.
    if (e_ == nullptr) return;
    delete e_->wordList;
    delete e_->sentence;
    e_->wordList = nullptr;
    e_->sentence = nullptr;
    // Gives back the reference added in SetUp. It works on the engine, so it comes before
    // DestroyEngine.
    ReleaseDictionary(e_);
    DestroyEngine(e_);
  }

  // A new window: an empty word list, no quote or bracket open.
  void Window(const std::string& text) {
    delete e_->wordList;
    e_->wordList = new CWordList(e_->outputWords, &e_->wordInfo);
    // Everything behind the text is blank up to the closing zero, so nothing of a longer earlier
    // window remains. The text must be shorter than kWindowBufferSize.
    std::memset(e_->window, ' ', kWindowBufferSize - 1);
    e_->window[kWindowBufferSize - 1] = '\0';
    std::memcpy(e_->window, text.data(), text.size());
    e_->windowLength = static_cast<int16_t>(text.size());
    e_->wordCount = 0;
    e_->accentsPresent = HasMarkedLetter(text.c_str()) ? 1 : 0;
    e_->insideQuote = e_->insideSingleQuote = e_->insideBracket = 0;
    next_ = 0;
  }

  // The tokenizer's state for the window's next token: the cursor advanced,
  // the token and the position behind it. Answers the look-up key (the token
  // and the window text after it).
  std::string NextToken(char caseMark = ' ') {
    const std::string text(e_->window, size_t(e_->windowLength));
    // Traced on "casa blanca": the first call finds start 0 and end 4 and takes "casa"; the second
    // searches from 4, finds start 5 and end 11 and takes "blanca". Past the last token, start and
    // end both equal the text length and the token is empty.
    size_t start = text.find_first_not_of(' ', next_);
    if (start == std::string::npos) start = text.size();
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    next_ = end;
    const std::string token = text.substr(start, end - start);
    std::strcpy(e_->tokenText, token.c_str());
    std::strcpy(e_->savedToken, token.c_str());
    e_->tokenLength = static_cast<int16_t>(token.size());
    e_->currentTokenClass = 'W';
    e_->tokenCaseMark = caseMark;
    e_->scanPos = static_cast<int16_t>(end);
    e_->matchLength = 0;
    e_->lookupAlt = 0;
    e_->lookupFlag = 0;
    ++e_->wordCount;
    // The key runs on to the end of the window so that a headword of several words can match: at
    // "casa" it is still "casa blanca".
    return text.substr(start);
  }

  // The dictionary look-up the tokenizer makes before building the word.
  int16_t LookUp(const std::string& key) {
    // Cleared again here, so that a second look-up of the same token does not start from the first
    // one's results.
    e_->matchLength = 0;
    e_->lookupAlt = 0;
    LookUpEntry(e_, key.c_str(), &e_->entryRecords[0], &e_->lookupRecord, &e_->matchLength, &e_->matchCount,
                &e_->lookupAlt, &e_->lookupStart, 0, nullptr, nullptr);
    return e_->matchCount;
  }

  CWord* Word(int16_t pos) { return e_->wordList->Get(pos); }
  int16_t Count() { return e_->wordList->Count(); }
  static std::string Code(const CHomonym* h, int at, int n = 1) { return std::string(h->grammarCode + at, size_t(n)); }
  // One class letter per reading, in order: a word with an adjective and a noun reading gives
  // "an".
  static std::string Classes(const CWord* w) {
    std::string out;
    for (int i = 0; i < w->homonyms.Count(); ++i) out += w->homonyms.GetAt(i)->partOfSpeech;
    return out;
  }

  CEngine* e_ = nullptr;
  size_t next_ = 0;
};

}  // namespace lookup_test

}  // namespace es_en
