// Agreement of words as the lexical phase builds them from the direction's
// dictionary (BUILD/data/SE): the forms identified through the paradigms
// carry the feature rows the agreement tests compare.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/data_files.h"
#include "engine/core/driver_phases.h"
#include "engine/core/engine.h"
#include "engine/core/grammar_codes.h"
#include "engine/core/word_access.h"
#include "engine/spanish_english/automata/feature_library.h"
#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

#if defined(ZELVOLDB_MODULE)

class DictionaryAgreementTest : public ::testing::Test {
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
  }
  void TearDown() override {
    if (engine_ == nullptr) return;
    delete engine_->wordList;
    delete engine_->sentence;
    engine_->wordList = nullptr;
    engine_->sentence = nullptr;
    ReleaseDictionary(engine_);
    DestroyEngine(engine_);
  }

  // The words of `text` in a fresh word list (engine text).
  void Tokenize(const std::string& text) {
    CEngine* e = engine_;
    delete e->wordList;
    delete e->sentence;
    e->sentence = nullptr;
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
    TokenizeSentence(e);
  }

  // AgreesAt of words 1 and 2 of the text (classes c1, c2) in the lexical
  // phase; *sentence gets the answer for the same words in the sentence stage.
  int16_t Agree(const std::string& text, int first, char c1, char c2, int16_t* sentence) {
    Tokenize(text);
    const int16_t lexical = AgreesAt(engine_, first, c1, first + 1, c2, 0);
    BuildSentenceSlots(engine_);
    *sentence = AgreesAt(engine_, first - 1, c1, first, c2, 0);
    return lexical;
  }

  static inline IDictionaryBase* base_ = nullptr;
  static inline platform::ModuleHandle module_ = nullptr;
  CEngine* engine_ = nullptr;
  std::string request_;
};

TEST_F(DictionaryAgreementTest, phrases_agree_or_not_in_both_stages) {
  const struct { const char* text; int first; char c1, c2; int16_t agrees; } cases[] = {
      {"la casa blanca", 2, 'n', 'a', 1}, {"la casa blanco", 2, 'n', 'a', 0}, {"la casa blanca", 1, 't', 'n', 1},
      {"los libros", 1, 't', 'n', 1},     {"las libros", 1, 't', 'n', 0},     {"los libros nuevos", 2, 'n', 'a', 1},
      {"el libro nueva", 2, 'n', 'a', 0},
  };
  for (const auto& c : cases) {
    int16_t sentence = -1;
    EXPECT_EQ(Agree(c.text, c.first, c.c1, c.c2, &sentence), c.agrees) << c.text << " (lexical phase)";
    EXPECT_EQ(sentence, c.agrees) << c.text << " (sentence)";
  }
}

// The shortcut compares the article's gender-number value with the one the
// form identification writes at noun position 2.
TEST_F(DictionaryAgreementTest, article_and_noun_carry_comparable_values_at_position_2) {
  const struct { const char* text; int16_t value; } cases[] = {{"la casa", 2}, {"el libro", 1}};
  for (const auto& c : cases) {
    Tokenize(c.text);
    EXPECT_EQ(GetNounCode2At(engine_, 2), c.value) << c.text;
    EXPECT_EQ(GetArticleCode2At(engine_, 1), c.value) << c.text;
  }
}

// The article's shortcut in the lexical phase answers as the matrices of the
// sentence stage do, for the articles of the dictionary before its nouns.
TEST_F(DictionaryAgreementTest, article_shortcut_never_contradicts_the_matrices) {
  const char* articles[] = {"el", "la", "los", "las", "lo", "un", "una", "unos", "unas"};
  const char* nouns[] = {"casa", "casas", "libro", "libros", "lunes", "crisis", "gente", "d\xA1" "a", "mujer"};
  for (const char* article : articles)
    for (const char* noun : nouns) {
      const std::string text = std::string(article) + " " + noun;
      int16_t sentence = -1;
      const int16_t lexical = Agree(text, 1, 't', 'n', &sentence);
      EXPECT_EQ(lexical, sentence) << text;
    }
}

#endif

}  // namespace
