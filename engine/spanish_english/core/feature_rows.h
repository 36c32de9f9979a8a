// Row helpers of the feature-matrix library (internal to the automata).
//
// Each operation names where its list of rows ends with one of the row tests
// below; rows are stored from row 0 without gaps.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace feature_rows {

// The dictionary's copies of columns 0..4.
inline constexpr int kDictPerson = 5;
inline constexpr int kDictNumber = 6;
inline constexpr int kDictGender = 7;
inline constexpr int kDictVerbForm = 8;
inline constexpr int kDictAnimacy = 9;

using RowTest = bool (*)(const FeatureRow&);

inline bool HasNumber(const FeatureRow& r) { return r[kFeatureNumber] > 0; }
inline bool HasNumberOrForm(const FeatureRow& r) { return r[kFeatureNumber] > 0 || r[kFeatureVerbForm] > 0; }
inline bool HasPerson(const FeatureRow& r) { return r[kFeaturePerson] > 0; }
inline bool HasDictNumber(const FeatureRow& r) { return r[kDictNumber] > 0; }
inline bool HasDictFeatures(const FeatureRow& r) {
  return r[kDictPerson] > 0 || r[kDictNumber] > 0 || r[kDictGender] > 0;
}
// The row operations' rule: one of person, number, gender, verb form set.
inline bool HasCoreColumn(const FeatureRow& r) {
  return r[kFeaturePerson] != 0 || r[kFeatureNumber] != 0 || r[kFeatureGender] != 0 || r[kFeatureVerbForm] != 0;
}
inline bool IsZeroRow(const FeatureRow& r) {
  for (int16_t v : r.col)
    if (v != 0) return false;
  return true;
}

// The number of leading rows that pass.
inline int LeadingRows(const FeatureMatrix& m, RowTest present) {
  int n = 0;
  while (n < kFeatureRows && present(m[n])) ++n;
  return n;
}
// The rows stored: those before the first all-zero row.
inline int StoredRows(const FeatureMatrix& m) {
  int n = 0;
  while (n < kFeatureRows && !IsZeroRow(m[n])) ++n;
  return n;
}

inline bool SameRow(const FeatureRow& a, const FeatureRow& b) {
  return std::memcmp(a.col, b.col, sizeof a.col) == 0;
}
// Neither mask rules the other out: one is 0 or they share a bit.
inline bool Compatible(int16_t a, int16_t b) { return a == 0 || b == 0 || (a & b) != 0; }

// Removes row i: the rows after it move up and row 19 is zeroed.
inline void DeleteRow(FeatureMatrix& m, int i) {
  std::memmove(&m[i], &m[i + 1], sizeof(FeatureRow) * (kFeatureRows - 1 - i));
  m[kFeatureRows - 1] = FeatureRow{};
}

// Class selectors of the readings. kAnyReading stands for class -1.
inline constexpr int16_t kAnyReading = -1;
// cls 0 all; 'e' also takes the verb readings (the collecting rule).
inline bool CollectsClass(const CHomonym* h, char cls) {
  return cls == 0 || h->partOfSpeech == cls || (cls == 'e' && h->partOfSpeech == 'v');
}
// A reading whose rows CollectFeatures takes for cls: without one the word
// agrees with nothing in that class.
inline bool HasRowsOfClass(const CWord* w, char cls) {
  for (int i = 0; w != nullptr && i < w->homonyms.Count(); ++i)
    if (CollectsClass(w->homonyms.GetAt(i), cls)) return true;
  return false;
}
// cls -1 every reading, else the letter exactly.
inline bool OfClassOrAny(const CHomonym* h, int16_t cls) { return cls == kAnyReading || h->partOfSpeech == cls; }

}  // namespace feature_rows

}  // namespace es_en
