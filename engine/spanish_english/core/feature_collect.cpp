// Collecting, de-duplicating, copying and filtering feature rows.
#include <initializer_list>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_rows.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

using namespace feature_rows;

namespace {

// Only the first n rows are compared, so whatever an uncleared matrix holds behind them can't
// count as a duplicate.
bool Holds(const FeatureMatrix& m, int n, const FeatureRow& row) {
  for (int i = 0; i < n; ++i)
    if (SameRow(m[i], row)) return true;
  return false;
}

// Each of gender, number, person and verb form equal or 0 on one side.
bool LooselyEqual(const FeatureRow& a, const FeatureRow& b) {
  for (int c : {kFeatureGender, kFeatureNumber, kFeaturePerson, kFeatureVerbForm})
    if (a[c] != b[c] && a[c] != 0 && b[c] != 0) return false;
  return true;
}

// The filter ends at its first row with neither number nor verb form. An empty filter matches
// nothing, so FilterMatrixByMatrix then drops all the source rows it tests.
bool HasLooseMatch(const FeatureRow& row, const FeatureMatrix& filter) {
  for (int j = 0; j < kFeatureRows && HasNumberOrForm(filter[j]); ++j)
    if (LooselyEqual(row, filter[j])) return true;
  return false;
}

}  // namespace

int16_t CollectFeatures(CEngine*, CWord* word, FeatureMatrix* out, char cls) {
  if (out == nullptr) return 0;
  // Counting starts behind the rows already in the matrix, so calls for several words or classes
  // build up one union without repeats. The matrix must hold a zero row after its valid rows, or
  // old contents would be counted as collected.
  int n = LeadingRows(*out, HasNumberOrForm);
  ForEachReading(word, [&](CHomonym* h) {
    if (!CollectsClass(h, cls)) return;
    for (int r = 0; r < kFeatureRows && n < kFeatureRows && HasNumberOrForm(h->features[r]); ++r)
      if (!Holds(*out, n, h->features[r])) (*out)[n++] = h->features[r];
  });
  return static_cast<int16_t>(n);
}

int16_t CollectFeaturesInto(CEngine* e, CWord* word, FeatureMatrix* out, char cls) {
  if (out == nullptr) return 0;
  (*out)[0] = FeatureRow{};
  // Zeroing row 0 is enough to make CollectFeatures start at 0, because it counts leading rows
  // only. The zero row written after the result then hides old contents from readers that stop
  // there; a full matrix needs none, since its readers stop at kFeatureRows.
  const int16_t n = CollectFeatures(e, word, out, cls);
  if (n < kFeatureRows) (*out)[n] = FeatureRow{};
  return n;
}

// The pointers lead into the readings themselves, so they hold only until those readings or their
// rows are changed or deleted.
bool FeatureRowsWithNumber(CWord* word, char cls, const FeatureRow* (&out)[kFeatureRows], int* n) {
  *n = 0;
  for (int i = 0; word != nullptr && i < word->homonyms.Count(); ++i) {
    const CHomonym* h = word->homonyms.GetAt(i);
    if (!CollectsClass(h, cls)) continue;
    for (int r = 0; r < kFeatureRows && HasNumberOrForm(h->features[r]); ++r) {
      // A row with a verb form but no number ends the whole scan, not just this reading. In the
      // collected matrix the same row would stop a reader that runs while number > 0, so rows of
      // later readings must not be added here either.
      if (h->features[r][kFeatureNumber] <= 0) return true;
      // Repeats take up places here, so the 21st numbered row gives false even when the distinct
      // rows would fit into one matrix.
      if (*n == kFeatureRows) return false;
      out[(*n)++] = &h->features[r];
    }
  }
  return true;
}

int NumberedFeatureRows(CEngine* e, CWord* word, char cls, FeatureMatrix* room, const FeatureRow* (&out)[kFeatureRows]) {
  int n = 0;
  if (FeatureRowsWithNumber(word, cls, out, &n)) return n;
  CollectFeaturesInto(e, word, room, cls);
  // n starts again from 0 because the failed attempt has already filled part of out; those
  // pointers are overwritten by ones into room, which must therefore outlive their use.
  for (n = 0; n < kFeatureRows && (*room)[n][kFeatureNumber] > 0; ++n) out[n] = &(*room)[n];
  return n;
}

int16_t CollectFeaturesAt(CEngine* e, int16_t pos, FeatureMatrix* out, char cls) {
  return CollectFeatures(e, GetWordAt(e, pos), out, cls);
}

int16_t CompactFeatureMatrix(CEngine*, FeatureMatrix* matrix) {
  if (matrix == nullptr) return 0;
  FeatureMatrix& m = *matrix;
  int end = StoredRows(m);  // the rows after it are zero and equal no present row
  for (int i = 0; i < end && HasNumberOrForm(m[i]); ++i)
    for (int j = i + 1; j < end;) {
      // After a deletion the next row has moved up to j, so j stays. With rows A B A A, the A at 2
      // goes, the other A arrives at 2 and goes too, and end falls from 4 to 2.
      if (SameRow(m[i], m[j])) {
        DeleteRow(m, j);
        --end;
      } else {
        ++j;
      }
    }
  return static_cast<int16_t>(LeadingRows(m, HasNumberOrForm));
}

int16_t FilterMatrixByMatrix(CEngine*, const FeatureMatrix* source, const FeatureMatrix* filter,
                             FeatureMatrix* out) {
  if (source == nullptr || filter == nullptr || out == nullptr) return 0;
  *out = *source;
  for (int i = 0; i < kFeatureRows && HasNumberOrForm((*out)[i]);) {
    if (HasLooseMatch((*out)[i], *filter))
      ++i;
    else
      DeleteRow(*out, i);
  }
  // Rows may remain although the answer is 0: it looks only at the number of the first one, and a
  // row kept for its verb form can have number 0.
  return (*out)[0][kFeatureNumber] > 0;
}

void CopyFeatures(CEngine* e, CWord* word1, CWord* word2) {
  if (word1 == nullptr || word2 == nullptr) return;
  // The rows are gathered in a local before word2 is written, so passing the same word twice
  // works. If word1 yields no rows, the readings of word2 lose theirs.
  FeatureMatrix rows{};
  CollectFeatures(e, word1, &rows, 0);
  ForEachReading(word2, [&](CHomonym* h) { h->features = rows; });
}

}  // namespace es_en
