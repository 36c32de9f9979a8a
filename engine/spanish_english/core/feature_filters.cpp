// Filtering a word's readings by the rows of a filter matrix, on the feature
// columns or on the dictionary's copies of them.
#include <cstring>
#include <initializer_list>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_rows.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

using namespace feature_rows;

namespace {

// The columns one filter compares, chosen from the caller's four.
struct FilterColumns {
  // Five places are needed for the dictionary defaults; a caller's own choice fills at most four.
  int col[5];
  int count = 0;
};

// The defaults and bounds of one filter's columns; ReadingRows and FilterRows
// tell where a reading's rows and the filter's rows end.
struct FeatureFilter {
  // The fifth entry only pads the array to the common size; defaultCount keeps it from being read.
  static constexpr int defaults[5] = {0, 1, 2, 3, 0};
  static constexpr int defaultCount = 4, lowest = 0, highest = 3;
  static bool ReadingRows(const FeatureRow& r) { return HasNumber(r); }
  static bool FilterRows(const FeatureRow& r) { return HasNumber(r); }
};
struct DictFilter {
  static constexpr int defaults[5] = {5, 6, 7, 8, 9};
  static constexpr int defaultCount = 5, lowest = 5, highest = 9;
  static bool ReadingRows(const FeatureRow& r) { return HasDictNumber(r); }
  static bool FilterRows(const FeatureRow& r) { return HasDictFeatures(r); }
};

template <class Rule>
FilterColumns ChooseColumns(int16_t c1, int16_t c2, int16_t c3, int16_t c4) {
  // Only c1 is tested for -1 as the request for defaults. In a later argument -1 is merely out of
  // range and dropped: (1, -1, -1, -1) compares column 1 alone.
  FilterColumns cols;
  if (c1 == -1) {
    for (int i = 0; i < Rule::defaultCount; ++i) cols.col[cols.count++] = Rule::defaults[i];
    return cols;
  }
  for (int16_t c : {c1, c2, c3, c4})
    if (c >= Rule::lowest && c <= Rule::highest) cols.col[cols.count++] = c;
  return cols;
}

template <class Rule>
bool RowPasses(const FeatureRow& row, const FeatureMatrix& filter, const FilterColumns& cols) {
  // One filter row has to fit on all the chosen columns; matches are not pieced together from
  // several rows. With no columns chosen the first filter row lets everything pass, while a filter
  // without rows lets nothing pass.
  for (int j = 0; j < kFeatureRows && Rule::FilterRows(filter[j]); ++j) {
    bool match = true;
    for (int k = 0; k < cols.count && match; ++k) match = Compatible(row[cols.col[k]], filter[j][cols.col[k]]);
    if (match) return true;
  }
  return false;
}

// Deletes the reading's rows that no filter row lets pass.
template <class Rule>
void FilterRows(CHomonym* h, const FeatureMatrix& filter, const FilterColumns& cols) {
  FeatureMatrix& m = h->features;
  // r moves on only when the row is kept, because DeleteRow brings the next row to the same index.
  for (int r = 0; r < kFeatureRows && Rule::ReadingRows(m[r]);) {
    if (RowPasses<Rule>(m[r], filter, cols))
      ++r;
    else
      DeleteRow(m, r);
  }
}

bool LacksDictFeatures(const CHomonym* h) {
  for (int c = kDictPerson; c <= kDictAnimacy; ++c)
    if (h->features[0][c] != 0) return false;
  return true;
}

// The test for 0 is needed because strchr also finds the closing NUL of the string, which would
// make class 0 count as listed.
bool IsNarrowedClass(char cls) { return cls != 0 && std::strchr("nasthv", cls) != nullptr; }

}  // namespace

void FilterHomonymsByMatrix(CEngine*, CWord* word, const FeatureMatrix* filter, int16_t c1, int16_t c2,
                            int16_t c3, int16_t c4) {
  if (word == nullptr || filter == nullptr) return;
  const FilterColumns cols = ChooseColumns<FeatureFilter>(c1, c2, c3, c4);
  // All readings are filtered before the first is removed, since the removal depends on how many
  // were emptied in total.
  ForEachReading(word, [&](CHomonym* h) { FilterRows<FeatureFilter>(h, *filter, cols); });
  auto emptied = [](const CHomonym* h) { return !HasNumber(h->features[0]); };
  const int16_t count = CountReadings(word, emptied);
  // When no reading has a numbered row left, all of them stay, without those rows, so the word
  // never runs out of readings. The count includes readings that had no numbered row to begin
  // with. Of three readings with one emptied, that one goes if its class is listed; an emptied
  // pronoun stays.
  if (count == 0 || count >= ReadingCount(word)) return;
  // Every emptied reading of these classes goes: a reading with rows remains.
  DeleteReadingsKeepingOne(word, [&](CHomonym* h) { return emptied(h) && IsNarrowedClass(h->partOfSpeech); });
}

void FilterHomonymsByMatrixAt(CEngine* e, int16_t pos, const FeatureMatrix* filter, int16_t c1, int16_t c2,
                              int16_t c3, int16_t c4) {
  FilterHomonymsByMatrix(e, GetWordAt(e, pos), filter, c1, c2, c3, c4);
}

void FilterHomonymsByDictFeatures(CEngine*, CWord* word, const FeatureMatrix* filter, int16_t c1, int16_t c2,
                                  int16_t c3, int16_t c4) {
  if (word == nullptr || filter == nullptr) return;
  const FilterColumns cols = ChooseColumns<DictFilter>(c1, c2, c3, c4);
  int16_t emptied = 0;
  ForEachReading(word, [&](CHomonym* h) {
    // Readings without a dictionary number are not filtered and not counted as emptied, unlike in
    // FilterHomonymsByMatrix. A word on which the filter empties nothing therefore keeps them.
    if (!HasDictNumber(h->features[0])) return;
    FilterRows<DictFilter>(h, *filter, cols);
    if (!HasDictNumber(h->features[0])) ++emptied;
  });
  if (emptied == 0 || emptied >= ReadingCount(word)) return;
  // The deletion test is not the counting test. It also takes readings that had no dictionary
  // features from the start, and it spares an emptied reading whose first remaining row still has
  // one of these columns set.
  DeleteReadingsKeepingOne(word, LacksDictFeatures);
}

int16_t DictFeaturesMatch(CEngine*, CWord* word, const FeatureMatrix* matrix) {
  if (matrix == nullptr) return 0;
  // Animacy, column 9, is left out here, although the default columns of
  // FilterHomonymsByDictFeatures include it.
  static constexpr int kColumns[] = {kDictGender, kDictNumber, kDictPerson, kDictVerbForm};
  return AnyReading(word, [&](CHomonym* h) {
    for (int r = 0; r < kFeatureRows && HasDictNumber(h->features[r]); ++r)
      for (int j = 0; j < kFeatureRows && HasDictNumber((*matrix)[j]); ++j) {
        bool match = true;
        // A single pair of rows must be compatible on all four columns. Number 3 against 2 passes
        // by the shared bit, 1 against 2 fails, and a 0 on either side passes.
        for (int c : kColumns) match = match && Compatible(h->features[r][c], (*matrix)[j][c]);
        if (match) return true;
      }
    return false;
  });
}

}  // namespace es_en
