// Word lists for the noun-group tests: words from readings with grammar-code
// letters and feature rows, and group records as a walk leaves them.
#pragma once

#include <cstring>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/tests/feature_fixtures.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"

namespace es_en {

namespace noun_group_test {

using feature_fixtures::PlF;
using feature_fixtures::PlM;
using feature_fixtures::Row;
using feature_fixtures::SgF;
using feature_fixtures::SgM;
using feature_fixtures::ReadingSketch;
using word_fixtures::Letter;

// A word of the given text from reading sketches; each reading gets translation
// `english` (a fixed text) unless it is empty.
inline CWord* W(const char* text, std::vector<ReadingSketch> sketches, const char* english = "") {
  CWord* w = feature_fixtures::Word(sketches);
  std::strncpy(w->text, text, kWordTextMax);
  for (int i = 0; i < w->homonyms.Count() && english[0] != '\0'; ++i)
    w->homonyms.GetAt(i)->Append(NewTranslationVariant(english, kFixedTextCode, 0));
  return w;
}

// Punctuation: the mark is its class letter.
inline CWord* Mark(const char* text) { return W(text, {{text[0], {}}}); }

// A search over a word list written as blank-separated words (positions 1,
// 2, ...) and the answer it must give.
struct WordListQuery {
  const char* name;
  const char* words;
  std::function<int(CEngine*)> query;
  int expected;
};

class NounGroupTest : public ::testing::Test {
 protected:
  CEngine* e() { return env_.engine(); }
  NounGroupState& s() { return env_.engine()->nounGroupState; }
  void Use(std::initializer_list<CWord*> words) { env_.UseWordList(words); }
  // The word list of the words, each made by `make` from its text.
  template <class Make>
  void UseWords(const char* words, Make make) {
    Use({});
    std::istringstream in(words);
    for (std::string t; in >> t;) e()->wordList->Append(make(t));
  }
  void Records(std::initializer_list<GroupRecord> records) {
    int g = 0;
    for (const GroupRecord& r : records) s().groupRecords[g++] = r;
    s().groupTop = static_cast<int16_t>(g - 1);
  }
  // The fixed-text translations of the first reading at p, blank-joined.
  std::string Texts(int p) {
    std::string out;
    CWord* w = e()->wordList->Get(p);
    const CHomonym* h = w != nullptr && w->homonyms.Count() > 0 ? w->homonyms.GetAt(0) : nullptr;
    for (int t = 0; h != nullptr && t < h->Count(); ++t) out += (t > 0 ? " " : "") + std::string(h->GetAt(t)->text);
    return out;
  }
  // Group flags off on every word (words come with them set).
  void ClearGroupFlags() {
    for (int p = 1; p <= e()->wordList->Count(); ++p)
      for (int32_t& m : e()->wordList->Get(p)->marks) m = 0;
  }
  std::string Flags(int p) {
    std::string out;
    for (int32_t m : e()->wordList->Get(p)->marks) out += m != 0 ? '1' : '0';
    return out;
  }
  std::string WordTexts() {
    std::string out;
    for (int p = 1; p <= e()->wordList->Count(); ++p) out += (p > 1 ? " " : "") + std::string(e()->wordList->Get(p)->text);
    return out;
  }
  word_fixtures::EngineWithWords env_;
};

}  // namespace noun_group_test

}  // namespace es_en
