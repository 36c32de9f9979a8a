// Test builders: an engine without dictionary, word lists of tokens with
// given readings, marks and spans, and word-record arrays.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {

// One translation part: text (marks and a TAB may lead it), paradigm, form.
struct Variant {
  std::string text;
  int16_t paradigm = kFixedParadigm;
  int16_t form = 0;
};
using Reading = std::vector<Variant>;  // one homonym, one alternative

struct EngineDeleter {
  void operator()(CEngine* engine) const { DestroyEngine(engine); }
};
using EnginePtr = std::unique_ptr<CEngine, EngineDeleter>;
inline EnginePtr MakeTestEngine() { return EnginePtr(CreateEngine(nullptr)); }

// The engine's window as the cutter leaves it: text, blanks behind it.
inline void FillWindow(CEngine* engine, const std::string& text) {
  std::memset(engine->window, ' ', kWindowBufferSize - 1);
  engine->window[kWindowBufferSize - 1] = '\0';
  std::memcpy(engine->window, text.data(), text.size());
  engine->windowLength = static_cast<int16_t>(text.size());
}

// Blanks with `head` over the first positions; NUL after `size` - 1.
inline void FillCode(char* code, int size, const char* head) {
  std::memset(code, ' ', size_t(size - 1));
  std::memcpy(code, head, std::strlen(head));
  code[size - 1] = '\0';
}

// A token of `text` covering window positions start .. end - 1 (start -1:
// from where the token before ended). Without readings it gets its text as
// one fixed translation.
inline CToken* MakeToken(const std::string& text, int32_t start, int16_t end,
                         const std::vector<Reading>& readings = {}, const char* codeHead = "") {
  auto* token = new CToken();
  std::snprintf(token->sourceText, sizeof token->sourceText, "%s", text.c_str());
  std::snprintf(token->tokenText, sizeof token->tokenText, "%s", text.c_str());
  token->startPosition = start;
  token->endPosition = end;
  FillCode(token->code, kCodeSize + 1, codeHead);
  token->DeleteAll();
  std::vector<Reading> all = readings;
  if (all.empty()) all.push_back({{text}});
  int16_t group = 1;
  for (const Reading& reading : all) {
    auto* homonym = new CTranslationList();
    homonym->groupNumber = group++;
    for (const Variant& v : reading) homonym->AppendVariant(v.text.c_str(), v.paradigm, v.form);
    token->Append(homonym);
  }
  return token;
}

// The readings of a token as one translation text ("a&b#c#").
inline std::string TokenText(const CToken* token) {
  std::string text;
  for (int k = 0; k < token->Count(); ++k) text += token->GetAt(k)->JoinTexts();
  return text;
}

class WordListBuilder {
 public:
  explicit WordListBuilder(WordRecord* records = nullptr, CWordInfoTable* info = nullptr)
      : list(std::make_unique<CWordList>(records, info)) {}
  WordListBuilder& Word(const std::string& text, int32_t start, int16_t end,
                        const std::vector<Reading>& readings = {}, const char* codeHead = "") {
    list->Append(MakeToken(text, start, end, readings, codeHead));
    return *this;
  }
  std::unique_ptr<CWordList> list;
};

// Makes `list` the engine's word list for the scope.
class ScopedWordList {
 public:
  ScopedWordList(CEngine* engine, CWordList* list) : engine_(engine) { engine_->wordList = list; }
  ~ScopedWordList() { engine_->wordList = nullptr; }
  ScopedWordList(const ScopedWordList&) = delete;
  ScopedWordList& operator=(const ScopedWordList&) = delete;

 private:
  CEngine* engine_;
};

// Writes the readings into a word record: translation text, paradigms,
// forms, and the 1-based reading of each part as its third value.
inline void SetWordRecord(WordRecord* word, const std::vector<Reading>& readings, const char* codeHead = "") {
  InitWordRecord(word);
  FillCode(word->code, kCodeSize, codeHead);
  std::string text;
  int part = 0;
  for (size_t r = 0; r < readings.size(); ++r) {
    for (size_t k = 0; k < readings[r].size() && part < kWordArraySize; ++k, ++part) {
      text += readings[r][k].text + (k + 1 == readings[r].size() ? "#" : "&");
      word->paradigms[part] = readings[r][k].paradigm;
      word->forms[part] = readings[r][k].form;
      word->thirdValues[part] = static_cast<int16_t>(r + 1);
    }
  }
  std::snprintf(word->translation, sizeof word->translation, "%s", text.c_str());
}

struct WordRecordArray {
  WordRecordArray() : words(new WordRecord[kWordRecordCount]) {
    for (int i = 0; i < kWordRecordCount; ++i) InitWordRecord(&words[i]);
  }
  std::unique_ptr<WordRecord[]> words;
};

}  // namespace en_es
