// Readings built from feature rows, and a short text form of a word's rows,
// for the tests of the feature-matrix library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace feature_fixtures {

// (person, number, gender, verb form) of a row.
struct Row {
  int16_t person = 0, number = 0, gender = 0, form = 0;
};

// A reading as the tests write it: its class, rows, short code and letters.
struct ReadingSketch {
  char cls;
  std::vector<Row> rows;
  const char* shortCode = "";
  std::vector<word_fixtures::Letter> letters = {};
};

inline CHomonym* Reading(const ReadingSketch& s) {
  CHomonym* h = word_fixtures::CodedReading(s.cls, {}, s.shortCode);
  for (const word_fixtures::Letter& l : s.letters) h->grammarCode[l.pos] = l.ch;
  for (size_t r = 0; r < s.rows.size() && r < kFeatureRows; ++r) {
    h->features[r][kFeaturePerson] = s.rows[r].person;
    h->features[r][kFeatureNumber] = s.rows[r].number;
    h->features[r][kFeatureGender] = s.rows[r].gender;
    h->features[r][kFeatureVerbForm] = s.rows[r].form;
  }
  return h;
}

inline CWord* Word(const std::vector<ReadingSketch>& sketches) {
  CWord* w = word_fixtures::Word({});
  for (const ReadingSketch& s : sketches) w->homonyms.Append(Reading(s));
  return w;
}

// "p.n.g.f" per row while one of columns 0..3 is set.
inline std::string RowsText(const FeatureMatrix& m) {
  std::string out;
  for (int r = 0; r < kFeatureRows; ++r) {
    const FeatureRow& row = m[r];
    if (row[0] == 0 && row[1] == 0 && row[2] == 0 && row[3] == 0) break;
    if (r > 0) out += ' ';
    out += std::to_string(row[0]) + '.' + std::to_string(row[1]) + '.' + std::to_string(row[2]) + '.' +
           std::to_string(row[3]);
  }
  return out;
}

// "cls:rows" per reading, readings joined by " | ".
inline std::string Describe(const CWord* w) {
  std::string out;
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    out += (i > 0 ? " | " : "") + std::string(1, h->partOfSpeech) + ':' + RowsText(h->features);
  }
  return out;
}

inline FeatureMatrix Matrix(std::initializer_list<Row> rows) {
  FeatureMatrix m{};
  int r = 0;
  for (const Row& row : rows) {
    m[r][kFeaturePerson] = row.person;
    m[r][kFeatureNumber] = row.number;
    m[r][kFeatureGender] = row.gender;
    m[r++][kFeatureVerbForm] = row.form;
  }
  return m;
}

// Rows that the tests use often: third person, number and gender.
inline constexpr Row SgM{4, 1, 1, 0}, SgF{4, 1, 2, 0}, PlM{4, 2, 1, 0}, PlF{4, 2, 2, 0}, SgN{4, 1, 4, 0};

}  // namespace feature_fixtures

}  // namespace es_en
