// An engine over the direction's real dictionary and data files
// (BUILD/data/SE), opened once per test suite through the dictionary
// component, with a fresh engine per test and its training off. Tokenize
// fills the window the way the translate driver does and cuts it into the
// word list; RunLexical goes on through the whole lexical phase into the
// sentence.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/data_files.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/sentence_slots.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

#if defined(ZELVOLDB_MODULE)

// A text, one of its words, and the class every reading left on it has.
struct KeptClassCase {
  const char* text;
  const char* word;
  char kept;
};

class CDictionaryEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    void* out = nullptr;
    std::string error;
    ASSERT_EQ(platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase, IID_IDictionaryBase, &out,
                                               &module_, &error),
              S_OK)
        << error;
    base_ = static_cast<IDictionaryBase*>(out);
    ASSERT_EQ(base_->OpenDatabase("SE", ZELVO_SE_DATA_DIR, "", "GUEST", nullptr, 0, nullptr, nullptr), S_OK);
    ASSERT_EQ(LoadDataFiles(base_, ZELVO_SE_DATA_DIR, "SE"), 0);
  }
  static void TearDownTestSuite() {
    FreeSharedTables();
    if (base_ != nullptr) base_->Release();
    base_ = nullptr;
    if (module_ != nullptr) platform::CloseModule(module_);
    module_ = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(base_, nullptr);
    base_->AddRef();  // the engine's reference
    engine_ = CreateEngine(base_);
    ASSERT_NE(engine_, nullptr);
    engine_->posTraining = 0;  // reproducible: the shared rule weights stay as loaded
  }
  void TearDown() override {
    if (engine_ == nullptr) return;
    ClearWords();
    ReleaseDictionary(engine_);
    DestroyEngine(engine_);
  }

  void ClearWords() {
    delete engine_->wordList;
    delete engine_->sentence;
    engine_->wordList = nullptr;
    engine_->sentence = nullptr;
  }

  // The words of `text` (engine text) in a fresh word list; with a sentence
  // when the lexical phase is to run.
  void Tokenize(const std::string& text, bool withSentence = false) {
    CEngine* e = engine_;
    ClearWords();
    request_ = text;
    std::memset(e->window, ' ', kWindowBufferSize - 1);
    std::memcpy(e->window, text.data(), text.size());
    e->windowLength = static_cast<int16_t>(text.size());
    e->callerText = request_.c_str();
    e->callerLength = static_cast<int32_t>(text.size());
    e->endOfInput = 1;
    CWordInfoTable& table = e->wordInfo;
    for (int i = 0; i < table.positionCapacity; ++i) {
      const bool mapped = i < static_cast<int>(text.size()) && text[i] != ' ';
      table.startMap[i] = table.endMap[i] = mapped ? i : -1;
    }
    table.mappedCount = static_cast<int32_t>(text.size());
    e->wordList = new CWordList(nullptr, nullptr);
    if (withSentence) e->sentence = new CSentence(nullptr);
    TokenizeSentence(e);
  }

  // The lexical phase over `text`: afterwards engine_->sentence holds it.
  void RunLexical(const std::string& text) {
    Tokenize(text, true);
    engine_->wordInfo.AssignWordIds(engine_->wordList);
    RunLexicalPhase(engine_);
  }

  // The translations of the first reading of every word of the sentence:
  // positions apart by " | ", the words of one position (a noun group) apart
  // by `wordSeparator`.
  std::string SentenceText(const char* wordSeparator) {
    std::string out;
    for (int16_t i = 0; engine_->sentence != nullptr && i < engine_->sentence->Count(); ++i) {
      if (i > 0) out += " | ";
      CWordSlot* slot = GetSlotAt(engine_, i);
      for (int w = 0; slot != nullptr && w < slot->Count(); ++w) {
        if (w > 0) out += wordSeparator;
        const CHomonym* h = FirstHomonym(slot->GetAt(w));
        for (int t = 0; h != nullptr && t < h->Count(); ++t) out += std::string(t > 0 ? " " : "") + h->GetAt(t)->text;
      }
    }
    return out;
  }

  // Whether `run` is a run of whole positions of a SentenceText result.
  static bool HasPositionRun(const std::string& result, const std::string& run) {
    return (" | " + result + " | ").find(" | " + run + " | ") != std::string::npos;
  }

  // The word's text is `word`, or a multi-word entry that starts with it
  // ("vino tinto").
  static bool StartsWithWord(const char* text, const char* word) {
    const size_t n = std::strlen(word);
    return std::strncmp(text, word, n) == 0 && (text[n] == '\0' || text[n] == ' ');
  }
  // The part-of-speech letters of the word's readings.
  static std::string ReadingClasses(const CWord* w) {
    std::string classes;
    for (int r = 0; w != nullptr && r < w->homonyms.Count(); ++r) classes += w->homonyms.GetAt(r)->partOfSpeech;
    return classes;
  }

  // Each case through `classesOf(text, word)`, which answers the classes left.
  template <size_t N, typename ClassesOf>
  static void ExpectKeptClasses(const KeptClassCase (&cases)[N], ClassesOf classesOf) {
    for (const KeptClassCase& c : cases) {
      SCOPED_TRACE(c.text);
      const std::string classes = classesOf(c.text, c.word);
      ASSERT_FALSE(classes.empty());
      EXPECT_EQ(classes, std::string(classes.size(), c.kept));
    }
  }

  static inline IDictionaryBase* base_ = nullptr;
  static inline platform::ModuleHandle module_ = nullptr;
  CEngine* engine_ = nullptr;
  std::string request_;
};

#endif

}  // namespace es_en
