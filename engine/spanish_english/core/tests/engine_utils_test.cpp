// The text utilities that read the engine's words.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/engine_utils.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

class EngineUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.reset(CreateEngine(nullptr));
    ASSERT_NE(engine_, nullptr);
    // The list is built over the engine's own output records, which is what lets a test drop the
    // list and go on with the same records.
    list_ = std::make_unique<CWordList>(engine_->outputWords, &engine_->wordInfo);
    engine_->wordList = list_.get();
  }
  // Members are destroyed in reverse order, so the list goes before the engine; clearing the
  // pointer keeps the engine from holding a dead list while it is destroyed.
  void TearDown() override { engine_->wordList = nullptr; }

  // A word with one reading whose translations are `translations`.
  CWord* AddWord(const char* text, std::initializer_list<const char*> translations = {}, char code350 = ' ') {
    auto* word = new CWord;
    std::strcpy(word->text, text);
    auto* reading = new CHomonym;
    // Blanks the whole code first, so position 350 is the only one a test can make differ.
    std::memset(reading->grammarCode, ' ', kGrammarCodeSize);
    reading->grammarCode[350] = code350;
    for (const char* t : translations) reading->Append(NewTranslationVariant(t, 32000, 0));
    word->homonyms.Append(reading);
    list_->Append(word);
    return word;
  }

  struct EngineDeleter {
    void operator()(CEngine* e) const { DestroyEngine(e); }
  };
  std::unique_ptr<CEngine, EngineDeleter> engine_;
  std::unique_ptr<CWordList> list_;
};

TEST_F(EngineUtilsTest, OpeningMarksAreCountedBackToTheFirstOtherWord) {
  AddWord("dijo");
  AddWord("\"");
  AddWord("(");
  AddWord("casa");
  // Positions count from 1. Going back from "casa" at 4, the bracket at 3 and the quote at 2 count
  // and "dijo" at 1 stops the walk, giving 2.
  EXPECT_EQ(CountOpeningMarksBefore(engine_.get(), 4), 2);
  EXPECT_EQ(CountOpeningMarksBefore(engine_.get(), 2), 0);
  EXPECT_EQ(CountOpeningMarksBefore(engine_.get(), 1), 0);
  // Without a word list the output records are read.
  engine_->wordList = nullptr;
  std::strcpy(engine_->outputWords[1].text, "[");
  std::strcpy(engine_->outputWords[2].text, "house");
  EXPECT_EQ(CountOpeningMarksBefore(engine_.get(), 2), 1);
}

TEST_F(EngineUtilsTest, NameWordsNeedTheWordListAndNoPLetter) {
  AddWord("Juan", {}, ' ');
  AddWord("Pedro", {}, 'p');
  EXPECT_TRUE(IsUsableNameWord(engine_.get(), 1));
  EXPECT_FALSE(IsUsableNameWord(engine_.get(), 2));
  // Only two words were added, so position 3 lies past the end and must be refused, not read.
  EXPECT_FALSE(IsUsableNameWord(engine_.get(), 3));
  engine_->wordList = nullptr;
  EXPECT_FALSE(IsUsableNameWord(engine_.get(), 1));
}

TEST_F(EngineUtilsTest, TranslationsTakeTheCaseOfTheWord) {
  struct Case {
    const char* text;
    const char* first;
    const char* second;
  } cases[] = {{"CASA", "THE HOUSE", "HOME"}, {"Casa", "The house", "Home"}, {"casa", "the house", "home"},
               {"C", "The house", "Home"}};
  int16_t position = 0;
  for (const Case& c : cases) {
    CWord* word = AddWord(c.text, {"the house", "home"});
    // The words pile up in one list, so the position grows with each case. A lone capital such as
    // "C" counts as an initial capital and not as all capitals: "The house", not "THE HOUSE".
    ApplyWordCaseToTranslations(engine_.get(), ++position);
    EXPECT_STREQ(word->homonyms.GetAt(0)->GetAt(0)->text, c.first) << c.text;
    EXPECT_STREQ(word->homonyms.GetAt(0)->GetAt(1)->text, c.second) << c.text;
  }
}

}  // namespace

}  // namespace es_en
