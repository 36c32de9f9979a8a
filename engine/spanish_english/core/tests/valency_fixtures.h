// Compact builders for the valency tests: readings with their class letter,
// code letters, short code, feature rows and government frames, words made of
// them, and an engine holding them as a word list or as sentence slots.
// Built on the word builders of engine/spanish_english/core/tests/word_fixtures.h.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace valency_fixtures {

using word_fixtures::Letter;
using Row = std::vector<std::pair<int, int16_t>>;  // (column, value) cells

struct Frame {
  char kind;
  char code;
  int16_t value;
};

// One reading: class, code letters, short code, feature rows, frames, one
// translation.
struct R {
  char cls;
  std::vector<Letter> letters = {};
  std::vector<Row> rows = {};
  const char* shortCode = "";
  std::vector<Frame> frames = {};
  const char* translation = "x";
};

inline CHomonym* MakeReading(const R& r) {
  CHomonym* h = word_fixtures::CodedReading(r.cls, {}, r.shortCode, {{r.translation, kFixedTextCode, 0}});
  for (const Letter& l : r.letters) h->grammarCode[l.pos] = l.ch;
  for (size_t i = 0; i < r.rows.size() && i < kFeatureRows; ++i)
    for (const auto& [column, value] : r.rows[i]) h->features[i][column] = value;
  for (size_t i = 0; i < r.frames.size() && i < kGovernmentFrames; ++i) {
    h->governments[i].govCode = r.frames[i].kind;
    h->governments[i].subCode = r.frames[i].code;
    h->governments[i].govValue = r.frames[i].value;
  }
  return h;
}

inline CWord* MakeWord(std::initializer_list<R> readings, const char* text = "w") {
  CWord* w = new CWord();
  std::strncpy(w->text, text, kWordTextMax);
  for (const R& r : readings) w->homonyms.Append(MakeReading(r));
  return w;
}

// Person, number, verb form (and mark in column 10) as one feature row.
inline Row PN(int16_t person, int16_t number, int16_t form = 0, int16_t mark = 0) {
  Row row = {{kFeaturePerson, person}, {kFeatureNumber, number}, {kFeatureVerbForm, form}};
  if (mark != 0) row.push_back({10, mark});
  return row;
}

// The first translation text of each reading, "|"-joined.
inline std::string FirstTexts(const CWord* w) {
  std::string out;
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    out += (i ? "|" : "") + std::string(h->Count() > 0 ? h->GetAt(0)->text : "");
  }
  return out;
}

}  // namespace valency_fixtures

}  // namespace es_en
