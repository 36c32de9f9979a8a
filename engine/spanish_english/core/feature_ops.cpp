// The row operations of the rules: '?' test, '&' keep, '-' take out, 'x' set,
// over one matrix or over the readings of one class.
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_rows.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

using namespace feature_rows;

namespace {

struct FeaturePairs {
  int16_t col[4];
  int16_t val[4];
  bool Used(int k) const { return col[k] >= 0 && col[k] < kFeatureColumns; }
};

bool Matches(const FeatureRow& row, const FeaturePairs& p) {
  for (int k = 0; k < 4; ++k)
    if (p.Used(k) && !Compatible(row[p.col[k]], p.val[k])) return false;
  return true;
}

// '-' on a matching row: when some used value of the row is above the pair's
// value, the row keeps what it has beyond the values; false when it has
// nothing beyond them (the row goes).
bool TakeValuesOut(FeatureRow& row, const FeaturePairs& p) {
  bool greater = false;
  for (int k = 0; k < 4; ++k) {
    const int16_t x = p.Used(k) ? row[p.col[k]] : 0;
    greater = greater || (x != 0 && p.val[k] != 0 && x > p.val[k]);
  }
  if (!greater) return false;
  for (int k = 0; k < 4; ++k)
    if (p.Used(k) && (row[p.col[k]] & p.val[k]) != 0) row[p.col[k]] = static_cast<int16_t>(row[p.col[k]] & ~p.val[k]);
  return true;
}

void SetValues(FeatureRow& row, const FeaturePairs& p) {
  for (int k = 0; k < 4; ++k)
    if (p.Used(k)) row[p.col[k]] = p.val[k];
}

int16_t MatrixOp(CEngine* e, FeatureMatrix& m, char op, const FeaturePairs& p) {
  bool matched = false;
  for (int i = 0; i < kFeatureRows && HasCoreColumn(m[i]);) {
    FeatureRow& row = m[i];
    if (op == 'x') {
      SetValues(row, p);
      ++i;
    } else if (!Matches(row, p)) {
      if (op == '&')
        DeleteRow(m, i);
      else
        ++i;
    } else {
      matched = true;
      // A row changed by '-' is examined again; it no longer matches. One
      // left without person, number, gender and form would end the matrix.
      if (op == '-' && (!TakeValuesOut(row, p) || !HasCoreColumn(row))) DeleteRow(m, i);
      if (op != '-') ++i;
    }
  }
  CompactFeatureMatrix(e, &m);
  if (op == 'x') return 1;
  return matched && HasCoreColumn(m[0]);
}

// The reading's matrix after the operation, '?' asking whether '&' keeps a row.
bool Survives(CEngine* e, const CHomonym* h, char op, const FeaturePairs& p, FeatureMatrix* out) {
  *out = h->features;
  MatrixOp(e, *out, op == '?' ? '&' : op, p);
  return HasCoreColumn((*out)[0]);
}

// What Survives answers for '?' without the copy: '&' keeps a row exactly
// when one of the leading rows with a core column matches (the rows it
// deletes are the others of that run; the compaction keeps row 0).
bool KeepsARow(const FeatureMatrix& m, const FeaturePairs& p) {
  for (int i = 0; i < kFeatureRows && HasCoreColumn(m[i]); ++i)
    if (Matches(m[i], p)) return true;
  return false;
}

int16_t ApplyOp(CEngine* e, CWord* word, char cls, char op, const FeaturePairs& p) {
  if (ReadingCount(word) == 0) return 0;
  if (op == '?')
    return AnyReading(word, [&](const CHomonym* h) { return h->partOfSpeech == cls && KeepsARow(h->features, p); });
  bool kept = false, emptied = false;
  ForEachReading(word, [&](CHomonym* h) {
    if (h->partOfSpeech != cls) return;
    FeatureMatrix result;
    if (!Survives(e, h, op, p, &result)) {
      emptied = true;
      return;
    }
    kept = true;
    if (op != '?') h->features = result;
  });
  // The readings the operation would empty (also those without rows) go, as
  // long as another reading of the class keeps rows. The readings written
  // back above survive a second application unchanged.
  if (kept && emptied && (op == '&' || op == '-'))
    DeleteReadingsKeepingOne(word, [&](CHomonym* h) {
      FeatureMatrix result;
      return h->partOfSpeech == cls && !Survives(e, h, op, p, &result);
    });
  return kept;
}

}  // namespace

int16_t FeatureMatrixOp(CEngine* e, FeatureMatrix* matrix, char op, int16_t col1, int16_t val1, int16_t col2,
                        int16_t val2, int16_t col3, int16_t val3, int16_t col4, int16_t val4) {
  if (matrix == nullptr) return 0;
  return MatrixOp(e, *matrix, op, {{col1, col2, col3, col4}, {val1, val2, val3, val4}});
}

int16_t ApplyFeatureOp(CEngine* e, CWord* word, char cls, char op, int16_t col1, int16_t val1, int16_t col2,
                       int16_t val2, int16_t col3, int16_t val3, int16_t col4, int16_t val4) {
  return ApplyOp(e, word, cls, op, {{col1, col2, col3, col4}, {val1, val2, val3, val4}});
}

int16_t ApplyVerbFeatureOp(CEngine* e, CWord* word, char op, int16_t col1, int16_t val1, int16_t col2,
                           int16_t val2, int16_t col3, int16_t val3, int16_t col4, int16_t val4) {
  return ApplyOp(e, word, 'v', op, {{col1, col2, col3, col4}, {val1, val2, val3, val4}});
}

int16_t ApplyFeatureOpToAll(CEngine* e, CWordArray* words, char cls, char op, int16_t col1, int16_t val1,
                            int16_t col2, int16_t val2, int16_t col3, int16_t val3, int16_t col4, int16_t val4) {
  if (words == nullptr) return 0;
  const FeaturePairs p = {{col1, col2, col3, col4}, {val1, val2, val3, val4}};
  int16_t n = 0;
  for (int i = 0; i < words->Count(); ++i) n = static_cast<int16_t>(n + ApplyOp(e, words->GetAt(i), cls, op, p));
  return n;
}

}  // namespace es_en
