// Fixtures of the part-of-speech tests: a weight table in which every index
// of every row has its own value, and word lists written as readings with
// class letters, grammar-code letters and feature rows.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/tests/feature_fixtures.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace pos_fixture {

using feature_fixtures::Row;
using word_fixtures::Letter;

// One reading: class, feature rows, grammar-code letters, translations, and
// extra feature cells (row, column, value) beyond person, number, gender, form.
struct R {
  char cls;
  std::vector<Row> rows = {};
  std::vector<Letter> letters = {};
  std::vector<const char*> translations = {};
  std::vector<std::pair<int, std::pair<int, int16_t>>> cells = {};
};

// One word of the list.
struct W {
  std::vector<R> readings;
  const char* text = "w";
  char caseMark = ' ';
  char tokenClass = 'W';
  char wordClass = 'X';
};

inline CHomonym* MakeReading(const R& r) {
  CHomonym* h = feature_fixtures::Reading({r.cls, r.rows, "", r.letters});
  for (const char* t : r.translations) h->Append(NewTranslationVariant(t, 100, 1));
  h->lastIndex = static_cast<int16_t>(h->Count() - 1);
  for (const auto& cell : r.cells) h->features[cell.first][cell.second.first] = cell.second.second;
  return h;
}

inline CWord* MakeWord(const W& w) {
  CWord* word = word_fixtures::Word({}, w.text);
  for (const R& r : w.readings) word->homonyms.Append(MakeReading(r));
  word->caseMark = w.caseMark;
  word->tokenClass = w.tokenClass;
  word->wordClass = w.wordClass;
  return word;
}

// The classes of the readings of a word, in order ("tm").
inline std::string Classes(const CWord* w) {
  std::string out;
  for (int i = 0; w != nullptr && i < w->homonyms.Count(); ++i) out += w->homonyms.GetAt(i)->partOfSpeech;
  return out;
}

// The weight of row r, index i, in the fixture: i + 1, so that a score of a
// single rule names its index.
inline uint8_t FixtureWeight(int, int i) { return static_cast<uint8_t>(i + 1); }

// Saves the process-wide weights, installs the fixture weights and switches
// training off; everything is restored afterwards.
class PosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memcpy(saved_, g_homonymFactors, sizeof saved_);
    for (int r = 0; r < kWeightRows; ++r)
      for (int i = 0; i < kWeightColumns; ++i) g_homonymFactors[r][i] = FixtureWeight(r, i);
    e()->posTraining = 0;
  }
  void TearDown() override { std::memcpy(g_homonymFactors, saved_, sizeof saved_); }

  CEngine* e() { return words_.engine(); }
  void List(std::initializer_list<W> words) {
    words_.UseWordList({});
    for (const W& w : words) e()->wordList->Append(MakeWord(w));
  }
  void Sentence(std::initializer_list<std::initializer_list<W>> slots) {
    words_.UseSentence({});
    for (const auto& alternatives : slots) {
      CWordSlot* slot = nullptr;
      for (const W& w : alternatives) {
        CWord* word = MakeWord(w);
        if (slot == nullptr) {
          slot = new CWordSlot(*word, 0);
          delete word;
        } else {
          slot->InsertAt(slot->Count(), word);
        }
      }
      e()->sentence->Append(slot);
    }
  }
  CWord* At(int p) { return e()->wordList->Get(p); }
  int Count() { return e()->wordList->Count(); }
  CWordSlot* Slot(int j) { return e()->sentence->GetAt(j); }

  word_fixtures::EngineWithWords words_;
  uint8_t saved_[kWeightRows][kWeightColumns] = {};
};

// Rows used often: third person, number, gender; a finite verb row; a participle row.
inline constexpr Row SgM{4, 1, 1, 0}, SgF{4, 1, 2, 0}, PlM{4, 2, 1, 0}, PlF{4, 2, 2, 0};
inline constexpr Row Finite{4, 1, 0, 1}, Participle{0, 1, 1, 2048};

}  // namespace pos_fixture

}  // namespace es_en
