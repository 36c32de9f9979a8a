// Test support for the lexical phase: an engine over the built dictionary and
// a window of English text, as the cutter leaves it.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/tests/word_builders.h"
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
  // The window analysed lexically into a fresh word list.
  void Analyse(const std::string& text) {
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    SetWindow(text);
    AnalyseLexically(engine_);
  }
  std::string Translation(int i) const {
    char joined[kTranslationSize];
    Token(i)->JoinTranslations(joined);
    return joined;
  }
};

}  // namespace en_es
