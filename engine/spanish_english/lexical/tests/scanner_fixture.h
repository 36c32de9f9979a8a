// An engine with a text window and an empty word list for the scanner tests,
// and the part of a token's road through the tokenizer that the scanner's
// operations make up (scan, label, default word, punctuation codes).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace scanner_fixture {

class ScannerTest : public ::testing::Test {
 protected:
  ScannerTest() : engine_(std::make_unique<CEngine>()) {
    EXPECT_TRUE(engine_->BuildBuffers());
    engine_->wordList = new CWordList(nullptr, nullptr);
  }
  ~ScannerTest() override {
    delete engine_->wordList;
    engine_->wordList = nullptr;
  }

  CEngine* e() { return engine_.get(); }

  // The window holds text (blanks after it); the request is the same text,
  // every window position mapped to the same request position.
  void SetWindow(const std::string& text) {
    source_ = text;
    std::memset(e()->window, ' ', kWindowBufferSize - 1);
    std::memcpy(e()->window, text.data(), text.size());
    e()->windowLength = static_cast<int16_t>(text.size());
    e()->scanPos = 0;
    e()->wordCount = 0;
    e()->insideQuote = 0;
    e()->callerText = source_.c_str();
    e()->callerLength = static_cast<int32_t>(source_.size());
    CWordInfoTable& table = e()->wordInfo;
    for (int i = 0; i < table.positionCapacity; ++i) {
      const bool mapped = i < static_cast<int>(text.size()) && text[i] != ' ';
      table.startMap[i] = table.endMap[i] = mapped ? i : -1;
    }
    table.mappedCount = static_cast<int32_t>(text.size());
  }

  // The window holds `window`, the request is `source`: the same characters
  // with blanks set apart in the window; each window character maps to the
  // next equal character of the request.
  void SetWindow(const std::string& window, const std::string& source) {
    SetWindow(window);
    source_ = source;
    e()->callerText = source_.c_str();
    e()->callerLength = static_cast<int32_t>(source_.size());
    CWordInfoTable& table = e()->wordInfo;
    size_t r = 0;
    for (size_t w = 0; w < window.size(); ++w) {
      if (window[w] == ' ') continue;
      while (r < source_.size() && source_[r] != window[w]) ++r;
      table.startMap[w] = table.endMap[w] = static_cast<int32_t>(r++);
    }
  }

  std::string Window() const { return std::string(engine_->window, engine_->windowLength); }

  // One token through the scanner's steps of the tokenizer; the label rule
  // may take it. Answers the kind.
  char FeedToken() {
    CEngine* en = e();
    en->wordCount = static_cast<int16_t>(en->wordCount + 1);
    en->tokenCaseMark = ' ';
    en->matchCount = 0;
    en->scanPos = SkipBlanks(en, en->scanPos);
    ScanToken(en, en->tokenText, &en->currentTokenClass, &en->tokenLength, &en->scanPos);
    std::strcpy(en->savedToken, en->tokenText);
    if (JoinEnumerationLabel(en)) return en->currentTokenClass;
    RewriteAmpersandToken(en, en->tokenText, &en->currentTokenClass, &en->tokenLength);
    InitTokenCodes(en, en->tokenText);
    AddWordFromLookup(en, en->entryRecords[0], en->wordCount);
    if (en->currentTokenClass == kKindPunctuation)
      SetPunctuationCodes(en, en->wordCount, en->tokenText, &en->tokenLength);
    return en->currentTokenClass;
  }

  // Every token of the window.
  void FeedAll() {
    while (SkipBlanks(e(), e()->scanPos) < e()->windowLength) FeedToken();
  }

  int WordCount() { return e()->wordList->Count(); }
  std::string TextAt(int pos) { return GetWordTextAt(e(), static_cast<int16_t>(pos)); }
  char ClassAt(int pos) { return GetClassLetterAt(e(), static_cast<int16_t>(pos)); }
  char CodeAt(int pos, int k) { return GetGrammarCodeAt(e(), static_cast<int16_t>(pos), 0)[k]; }
  // Word texts joined by '|'.
  std::string Texts() {
    std::string out;
    for (int i = 1; i <= WordCount(); ++i) out += (i > 1 ? "|" : "") + TextAt(i);
    return out;
  }

 private:
  std::unique_ptr<CEngine> engine_;
  std::string source_;
};

}  // namespace scanner_fixture

}  // namespace es_en
