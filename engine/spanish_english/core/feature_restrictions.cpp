// Feature-matrix restrictions, row agreement of two words.
#include "engine/spanish_english/core/feature_restrictions.h"

#include <initializer_list>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// The agreements copy columns as ranges, so these numbers must follow the row layout: 0 to 4 hold
// the features, 5 to 9 the dictionary's copies in the same order, which is why dictionary animacy
// is reached as kDictForm + 1.
constexpr int kPerson = 0, kNumber = 1, kGender = 2, kForm = 3, kAnimacy = 4;
constexpr int kDictPerson = 5, kDictNumber = 6, kDictForm = 8;

// One column and value pair is enough here; the three pairs with column -1 count as unused and
// neither test nor change a row.
int16_t VerbOp(CEngine* e, CWord* w, char op, int col, int16_t value) {
  if (w == nullptr) return 0;
  return ApplyVerbFeatureOp(e, w, op, static_cast<int16_t>(col), value, -1, 0, -1, 0, -1, 0);
}

// Shared bits suffice here, so 3 and 1 fit.
bool Compatible(int16_t a, int16_t b) { return a == 0 || b == 0 || (a & b) != 0; }
// Whole values are compared here, so 3 and 1 do not fit although they share a bit.
bool EqualOrUnset(int16_t a, int16_t b) { return a == b || a == 0 || b == 0; }

// Appends row to out (at most 20 rows); false when full.
bool Append(FeatureMatrix& out, int& n, const FeatureRow& row) {
  if (n >= kFeatureRows) return false;
  out[n++] = row;
  return true;
}

// All rows of every reading of the word.
FeatureMatrix Collect(CEngine* e, CWord* w) {
  FeatureMatrix m = {};
  CollectFeatures(e, w, &m, 0);
  return m;
}

// The pairs of rows of a and b, each loop ending at the first row whose
// column `stop` is below 1, for which agree() holds; the result rows are
// made by make(). 1 when a row was made (then the result is compacted).
template <typename Agree, typename Make>
bool PairRows(CEngine* e, CWord* a, CWord* b, int stop, Agree agree, Make make, FeatureMatrix* out) {
  // Both matrices are local copies taken up front, so the words stay unchanged until a caller
  // filters them by the result.
  const FeatureMatrix ra = Collect(e, a), rb = Collect(e, b);
  *out = {};
  int n = 0;
  // Rows behind the first one without the stop column are never paired, so the stop column must be
  // one that the wanted rows carry. Once 20 rows are made the inner loop no longer runs.
  for (int i = 0; i < kFeatureRows && ra[i][stop] >= 1; ++i)
    for (int j = 0; j < kFeatureRows && rb[j][stop] >= 1 && n < kFeatureRows; ++j)
      if (agree(ra[i], rb[j])) Append(*out, n, make(ra[i], rb[j]));
  if (n == 0) return false;
  CompactFeatureMatrix(e, out);
  return true;
}

FeatureRow CopyColumns(const FeatureRow& from, int first, int last) {
  FeatureRow row = {};
  for (int c = first; c <= last; ++c) row[c] = from[c];
  return row;
}

}  // namespace

// A row with no form set passes any mask, because 0 is compatible with everything.
int16_t RestrictVerbForm(CEngine* e, CWord* w, int16_t mask) { return VerbOp(e, w, '&', kForm, mask); }
// With mask 512, a row of form 1536 keeps 1024, while a row of exactly 512 is deleted.
int16_t RemoveVerbForm(CEngine* e, CWord* w, int16_t mask) { return VerbOp(e, w, '-', kForm, mask); }
int16_t RestrictVerbPerson(CEngine* e, CWord* w, int16_t mask) { return VerbOp(e, w, '&', kPerson, mask); }
int16_t RestrictVerbDictPerson(CEngine* e, CWord* w, int16_t mask) { return VerbOp(e, w, '&', kDictPerson, mask); }
// Column 8 does not count towards a row being present, so setting it to 0 cannot shorten the
// matrix.
int16_t SetVerbDictForm(CEngine* e, CWord* w, int16_t form) { return VerbOp(e, w, 'x', kDictForm, form); }

int16_t KeepNumberCompatibleRows(CEngine* e, CWord* a, CWord* b) {
  if (a == nullptr || b == nullptr) return 0;
  FeatureMatrix result;
  const auto agree = [](const FeatureRow& x, const FeatureRow& y) {
    return x[kNumber] == y[kNumber] && EqualOrUnset(x[kGender], y[kGender]) && x[kPerson] == y[kPerson] &&
           x[kForm] == y[kForm];
  };
  // The values come from a's row, so a gender unset in a stays 0 even when b has one; the
  // dictionary columns are left 0.
  const auto make = [](const FeatureRow& x, const FeatureRow&) { return CopyColumns(x, kPerson, kAnimacy); };
  if (!PairRows(e, a, b, kNumber, agree, make, &result)) return 0;
  FilterHomonymsByMatrix(e, a, &result, -1, -1, -1, -1);
  FilterHomonymsByMatrix(e, b, &result, -1, -1, -1, -1);
  return 1;
}

namespace {

// Narrows both words by the dictionary columns of the result.
int16_t FilterBothByDict(CEngine* e, CWord* a, CWord* b, const FeatureMatrix& result) {
  FilterHomonymsByDictFeatures(e, a, &result, -1, -1, -1, -1);
  FilterHomonymsByDictFeatures(e, b, &result, -1, -1, -1, -1);
  return 1;
}

}  // namespace

int16_t KeepCommonRows(CEngine* e, CWord* a, CWord* b) {
  if (a == nullptr || b == nullptr) return 0;
  FeatureMatrix result;
  const auto agree = [](const FeatureRow& x, const FeatureRow& y) {
    for (int c = kDictPerson; c <= kDictForm + 1; ++c)
      if (x[c] != y[c]) return false;
    // Zero equals only zero here, unlike in AgreeOnColumns.
    return true;
  };
  const auto make = [](const FeatureRow& x, const FeatureRow&) { return CopyColumns(x, kDictPerson, kDictForm + 1); };
  return PairRows(e, a, b, kDictNumber, agree, make, &result) ? FilterBothByDict(e, a, b, result) : 0;
}

int16_t AgreeOnColumns(CEngine* e, CWord* a, CWord* b, int16_t c0, int16_t c1, int16_t c2, int16_t c3) {
  // Only c0 must be a real column; any other outside the row is skipped below.
  if (a == nullptr || b == nullptr || c0 < 0 || c0 >= kFeatureColumns) return 0;
  int columns[4];
  int count = 0;
  for (int16_t c : {c0, c1, c2, c3})
    if (c >= 0 && c < kFeatureColumns) columns[count++] = c;
  const auto agree = [&](const FeatureRow& x, const FeatureRow& y) {
    for (int i = 0; i < count; ++i)
      if (!EqualOrUnset(x[columns[i]], y[columns[i]])) return false;
    return true;
  };
  const auto make = [&](const FeatureRow& x, const FeatureRow& y) {
    FeatureRow row = {};
    // With column 7 chosen, 0 in a and 2 in b give 2. Columns not chosen stay 0.
    for (int i = 0; i < count; ++i) row[columns[i]] = x[columns[i]] != 0 ? x[columns[i]] : y[columns[i]];
    return row;
  };
  FeatureMatrix result;
  // Rows are counted by the dictionary number whatever columns were chosen, so a row without it
  // ends the pairing.
  return PairRows(e, a, b, kDictNumber, agree, make, &result) ? FilterBothByDict(e, a, b, result) : 0;
}

int16_t PersonsCompatible(CEngine* e, CWord* verb, CWord* other) {
  if (verb == nullptr || other == nullptr) return 0;
  const FeatureMatrix rv = Collect(e, verb), ro = Collect(e, other);
  // The verb's rows are counted by form because an infinitive row has no number and would end the
  // loop too early; its zero number then fits any number of the other word.
  for (int i = 0; i < kFeatureRows && rv[i][kForm] >= 1; ++i)
    for (int j = 0; j < kFeatureRows && ro[j][kNumber] >= 1; ++j)
      if (Compatible(rv[i][kPerson], ro[j][kPerson]) && Compatible(rv[i][kNumber], ro[j][kNumber]) &&
          Compatible(rv[i][kGender], ro[j][kGender]) && (rv[i][kForm] & ro[j][kForm]) != 0)
        return 1;
  return 0;
}

void CopyFirstMatrixToAll(CEngine*, CWord* source, CWord* target) {
  CHomonym* first = source != nullptr && source->homonyms.Count() > 0 ? source->homonyms.GetAt(0) : nullptr;
  if (first == nullptr || target == nullptr) return;
  // The matrix is copied by value before any write, so source and target may be the same word.
  // Readings of every class are overwritten, dictionary columns included.
  const FeatureMatrix copy = first->features;
  for (int j = 0; j < target->homonyms.Count(); ++j) target->homonyms.GetAt(j)->features = copy;
}

}  // namespace es_en
