// Unification of two or three words on chosen columns: a test, or with '&'
// a narrowing of all of them to their common values.
#include <initializer_list>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_rows.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

using namespace feature_rows;

namespace {

struct Columns {
  int col[4];
  int count = 0;
};

Columns UsedColumns(int16_t c1, int16_t c2, int16_t c3, int16_t c4) {
  Columns cols;
  for (int16_t c : {c1, c2, c3, c4})
    if (c >= 0 && c < kFeatureColumns) cols.col[cols.count++] = c;
  return cols;
}

// Calls fn(row) for the rows of the readings that pass `of`, each reading's
// rows ending where `present` fails.
template <class Of, class Fn>
void ForEachRow(CWord* word, Of of, RowTest present, Fn fn) {
  ForEachReading(word, [&](CHomonym* h) {
    if (!of(h)) return;
    for (int r = 0; r < kFeatureRows && present(h->features[r]); ++r) fn(h->features[r]);
  });
}

auto OfClass(int16_t cls) {
  return [cls](const CHomonym* h) { return OfClassOrAny(h, cls); };
}
// The word that must name its class: -1 matches no reading.
auto OfLetter(int16_t cls) {
  return [cls](const CHomonym* h) { return h->partOfSpeech == cls; };
}

// How the narrowing treats a word's readings of the class.
struct Narrowing {
  RowTest rows;  // where the rows end, also the test of an emptied reading
  bool takeMask; // kept rows take the mask's values
};

bool FitsMask(const FeatureRow& row, const Columns& cols, const int16_t* mask) {
  for (int k = 0; k < cols.count; ++k) {
    const int16_t v = row[cols.col[k]];
    if (v != 0 && v != mask[k] && (v & mask[k]) == 0) return false;
  }
  return true;
}

void TakeMask(FeatureRow& row, const Columns& cols, const int16_t* mask) {
  for (int k = 0; k < cols.count; ++k) {
    int16_t& v = row[cols.col[k]];
    if (mask[k] != 0) v = v == 0 ? mask[k] : static_cast<int16_t>(v & mask[k]);
  }
}

void Narrow(CWord* word, int16_t cls, const Columns& cols, const int16_t* mask, const Narrowing& how) {
  ForEachReading(word, [&](CHomonym* h) {
    if (!OfClassOrAny(h, cls)) return;
    FeatureMatrix& m = h->features;
    for (int r = 0; r < kFeatureRows && how.rows(m[r]);) {
      if (!FitsMask(m[r], cols, mask)) {
        DeleteRow(m, r);
        continue;
      }
      if (how.takeMask) TakeMask(m[r], cols, mask);
      ++r;
    }
  });
  DeleteReadingsKeepingOne(word, [&](CHomonym* h) { return OfClassOrAny(h, cls) && !how.rows(h->features[0]); });
}

// The common value of two compatible values.
int16_t Common(int16_t a, int16_t b) {
  if (a == 0) return b;
  if (b == 0) return a;
  return static_cast<int16_t>(a & b);
}

bool PairFits(const FeatureRow& a, const FeatureRow& b, const Columns& cols, bool equal) {
  for (int k = 0; k < cols.count; ++k) {
    const int16_t x = a[cols.col[k]], y = b[cols.col[k]];
    if (x != 0 && y != 0 && (equal ? x != y : (x & y) == 0)) return false;
  }
  return true;
}

// The set values among three are all equal.
bool TripleFits(const FeatureRow& a, const FeatureRow& b, const FeatureRow& c, const Columns& cols) {
  for (int k = 0; k < cols.count; ++k) {
    int16_t seen = 0;
    for (int16_t v : {a[cols.col[k]], b[cols.col[k]], c[cols.col[k]]}) {
      if (v == 0) continue;
      if (seen != 0 && v != seen) return false;
      seen = v;
    }
  }
  return true;
}

}  // namespace

int16_t UnifyFeatures(CEngine*, CWord* word1, int16_t cls1, CWord* word2, int16_t cls2, char op, int16_t c1,
                      int16_t c2, int16_t c3, int16_t c4) {
  const Columns cols = UsedColumns(c1, c2, c3, c4);
  int16_t mask[4] = {};
  bool found = false;
  ForEachRow(word1, OfClass(cls1), HasNumberOrForm, [&](const FeatureRow& a) {
    ForEachRow(word2, OfLetter(cls2), HasNumberOrForm, [&](const FeatureRow& b) {
      if (!PairFits(a, b, cols, op == '=')) return;
      found = true;
      for (int k = 0; k < cols.count; ++k)
        mask[k] = static_cast<int16_t>(mask[k] | Common(a[cols.col[k]], b[cols.col[k]]));
    });
  });
  if (!found) return 0;
  if (op != '&' || c1 == -1) return 1;
  // The rows that made the masks pass, so both words keep a reading of the class.
  constexpr Narrowing kHow = {HasNumberOrForm, true};
  Narrow(word1, cls1, cols, mask, kHow);
  Narrow(word2, cls2, cols, mask, kHow);
  return 1;
}

int16_t UnifyFeatures3(CEngine*, CWord* word1, int16_t cls1, CWord* word2, int16_t cls2, CWord* word3,
                       int16_t cls3, char op, int16_t c1, int16_t c2, int16_t c3, int16_t c4) {
  const Columns cols = UsedColumns(c1, c2, c3, c4);
  int16_t mask[4] = {};
  bool found = false;
  ForEachRow(word1, OfClass(cls1), HasNumber, [&](const FeatureRow& a) {
    ForEachRow(word2, OfLetter(cls2), HasNumber, [&](const FeatureRow& b) {
      ForEachRow(word3, OfClass(cls3), HasNumber, [&](const FeatureRow& c) {
        if (!TripleFits(a, b, c, cols)) return;
        found = true;
        for (int k = 0; k < cols.count; ++k)
          mask[k] = static_cast<int16_t>(mask[k] | a[cols.col[k]] | b[cols.col[k]] | c[cols.col[k]]);
      });
    });
  });
  if (!found) return 0;
  if (op != '&' || c1 == -1) return 1;
  constexpr Narrowing kHow = {HasNumber, false};
  Narrow(word1, cls1, cols, mask, kHow);
  Narrow(word3, cls3, cols, mask, kHow);
  Narrow(word2, cls2, cols, mask, kHow);
  return 1;
}

}  // namespace es_en
