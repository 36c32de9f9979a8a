// Token lists for the special-construction tests: words with a code head
// and, where given, a number mark as the recogniser leaves it.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/constructions/numerals.h"

namespace en_es {

struct CaseWord {
  const char* text;
  const char* head;
  char kind = 0;  // 0: no number mark
  int32_t value = 0;
  bool render = false;  // the mark with the Spanish numeral, or the mark alone
};

// The words as the engine's list (the caller clears engine->wordList).
inline std::unique_ptr<CWordList> BuildCase(CEngine* engine, const std::vector<CaseWord>& words) {
  WordListBuilder builder;
  int16_t at = 0;
  for (const CaseWord& w : words) {
    const int16_t end = int16_t(at + std::strlen(w.text));
    builder.Word(w.text, at, end, {}, w.head);
    at = int16_t(end + 1);
  }
  engine->wordList = builder.list.get();
  for (size_t k = 0; k < words.size(); ++k) {
    if (words[k].kind == 0) continue;
    if (words[k].render) TranslateCardinal(engine, int16_t(k + 1), words[k].value, words[k].kind);
    else SetTokenNumber(engine, int16_t(k + 1), words[k].value, words[k].kind);
  }
  return std::move(builder.list);
}

// Every token's readings, "|" between tokens.
inline std::string AllTexts(const CWordList* list) {
  std::string out;
  for (int k = 1; k <= list->Count(); ++k) out += (k > 1 ? "|" : "") + TokenText(list->Get(k));
  return out;
}

}  // namespace en_es
