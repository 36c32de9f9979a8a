// Test support for the lexical phase: an engine over the built dictionary and
// a window of English text, as the cutter leaves it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/text_windows.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {

class WindowTest : public DictionaryTest {
 protected:
  WindowTest() { ownsWordList_ = true; }

  // The window, the last of the input.
  void SetWindow(const std::string& text) {
    FillWindow(engine_, text);
    engine_->endOfInput = 1;
  }
  // A fresh word list and the window "WORD" + rest as the lexical phase
  // leaves it at the word: the scan position on the blank after it, token 1
  // the current token, the word in the token text and in text.
  void PlaceWord(const char* word, const std::string& rest, char* text) {
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    SetWindow(word + rest);
    engine_->scanPos = static_cast<int16_t>(std::strlen(word));
    engine_->currentWord = 1;
    engine_->tokenCase = ' ';
    engine_->tokenLength = static_cast<int16_t>(std::strlen(word));
    std::strcpy(engine_->tokenText, word);
    std::strcpy(text, word);
  }
  // The window analysed lexically into a fresh word list.
  void Analyse(const std::string& text) {
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    SetWindow(text);
    AnalyseLexically(engine_);
  }
  // The text cut into a window by the framework's cutter (which spaces the
  // marks and fills the position maps, so tokens get their spans), analysed
  // lexically, with the word ids given.
  void Cut(const std::string& text) {
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    request_ = text;
    const int16_t length = static_cast<int16_t>(request_.size());
    CWordInfoTable& table = engine_->wordInfo;
    table.mappedCount = 0;
    table.recordCount = 0;
    table.outputCount = 0;
    table.orderHead = nullptr;
    engine_->firstWindow = 1;
    engine_->carryLength = 0;
    NextWindow(engine_, request_.c_str(), &length);
    AnalyseLexically(engine_);
    engine_->wordInfo.AssignWordIds(engine_->wordList);
  }
  // The same window through the special-construction phase too.
  void Construct(const std::string& text) {
    Cut(text);
    RunSpecialConstructions(engine_);
  }
  std::string Translation(int i) const {
    char joined[kTranslationSize];
    Token(i)->JoinTranslations(joined);
    return joined;
  }
  std::string Texts() const {
    std::string texts;
    for (int k = 1; k <= Count(); ++k) texts += (k > 1 ? "|" : "") + std::string(Token(k)->tokenText);
    return texts;
  }

 private:
  std::string request_;
};

// A window with the readings of inflected forms installed, as the module
// installs them ("John's" a possessive noun, a participle with its verb's
// letters).
class FormReadingsWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    InstallFormReadings();
  }
  void TearDown() override {
    ResetFormReadingHooks();
    WindowTest::TearDown();
  }
};

}  // namespace en_es
