// Widening a word to the other number, and forcing one number.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_rows.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

using namespace feature_rows;

namespace {

constexpr int16_t kSingular = 1, kPlural = 2;
constexpr int16_t kAnyGender = 7;

// One widening: the rows counted, which of them are copied, the change made
// in the copy.
struct NumberChange {
  // Rows are counted from the top until this test first fails; rows beyond that are not considered
  // for copying.
  RowTest counted;
  bool (*copied)(const FeatureRow&);
  void (*change)(FeatureRow&);
};

// The comparison is exact, so a row whose number already combines singular and plural is not
// copied.
constexpr NumberChange kAllowPlural = {
    HasNumber, [](const FeatureRow& r) { return r[kFeatureNumber] == kSingular; },
    [](FeatureRow& r) { r[kFeatureNumber] = kPlural; }};
constexpr NumberChange kAllowDictPlural = {
    HasDictNumber, [](const FeatureRow& r) { return r[kDictNumber] == kSingular; },
    [](FeatureRow& r) { r[kDictNumber] = kPlural; }};
// The grammatical number alone selects the row, and the copy gets plural in both fields, whatever
// its dictionary number was.
constexpr NumberChange kAllowBothPlural = {
    HasNumber, [](const FeatureRow& r) { return r[kFeatureNumber] == kSingular; },
    [](FeatureRow& r) { r[kFeatureNumber] = r[kDictNumber] = kPlural; }};
constexpr NumberChange kAllowSingular = {
    HasNumber, [](const FeatureRow& r) { return r[kFeatureNumber] == kPlural; },
    [](FeatureRow& r) { r[kFeatureNumber] = kSingular; }};
// Stricter than kAllowBothPlural: both numbers must be plural before a row is copied.
constexpr NumberChange kAllowBothSingular = {
    HasDictNumber, [](const FeatureRow& r) { return r[kFeatureNumber] == kPlural && r[kDictNumber] == kPlural; },
    [](FeatureRow& r) { r[kFeatureNumber] = r[kDictNumber] = kSingular; }};

// The copies go after every stored row, so rows the count did not reach (an
// infinitive after the finite rows) are kept.
void Widen(CEngine* e, CWord* word, const NumberChange& change) {
  ForEachReading(word, [&](CHomonym* h) {
    FeatureMatrix& m = h->features;
    // Both limits are taken before the first copy, so copies are never widened themselves. With
    // numbers 1, 2, 1 and kAllowPlural, counted and end are 3, and plural copies of rows 0 and 2
    // land in rows 3 and 4. When the matrix is full, the remaining copies are dropped without
    // notice.
    const int counted = LeadingRows(m, change.counted);
    int end = StoredRows(m);
    for (int r = 0; r < counted && end < kFeatureRows; ++r)
      if (change.copied(m[r])) {
        m[end] = m[r];
        change.change(m[end++]);
      }
    CompactFeatureMatrix(e, &m);
  });
}

// Widening must come first: a word with only singular rows has no plural row for the restriction
// to keep until one is added.
void Force(CEngine* e, CWord* word, int16_t number, const NumberChange& widening) {
  Widen(e, word, widening);
  RestrictFeatures(e, word, kAnyGender, number);
}

void ForceAt(CEngine* e, int16_t pos, int16_t number, const NumberChange& widening) {
  CWord* word = GetWordAt(e, pos);
  if (word == nullptr) return;
  Force(e, word, number, widening);
  // With a word list, the position holds just this word. Otherwise the other alternatives of the
  // slot are forced too, so that switching to one later does not bring back the other number; the
  // current one was done above.
  if (e->wordList != nullptr) return;
  CWordSlot* slot = GetSlotAt(e, pos);
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    if (i != slot->current) Force(e, slot->GetAt(i), number, widening);
}

}  // namespace

void AllowPlural(CEngine* e, CWord* word) { Widen(e, word, kAllowPlural); }
void AllowDictPlural(CEngine* e, CWord* word) { Widen(e, word, kAllowDictPlural); }
void AllowBothPlural(CEngine* e, CWord* word) { Widen(e, word, kAllowBothPlural); }
void AllowSingular(CEngine* e, CWord* word) { Widen(e, word, kAllowSingular); }
void AllowBothSingular(CEngine* e, CWord* word) { Widen(e, word, kAllowBothSingular); }

// The class argument is ignored: readings of every class are widened. Unlike the Force functions,
// the positional Allow functions change only the word GetWordAt returns, not the slot's other
// alternatives.
void AllowPluralAt(CEngine* e, int16_t pos, char) { Widen(e, GetWordAt(e, pos), kAllowPlural); }
void AllowDictPluralAt(CEngine* e, int16_t pos) { Widen(e, GetWordAt(e, pos), kAllowDictPlural); }
void AllowBothPluralAt(CEngine* e, int16_t pos) { Widen(e, GetWordAt(e, pos), kAllowBothPlural); }
void AllowSingularAt(CEngine* e, int16_t pos) { Widen(e, GetWordAt(e, pos), kAllowSingular); }

// Only the grammatical number is widened here; the copies keep their dictionary number.
void ForceSingularAt(CEngine* e, int16_t pos) { ForceAt(e, pos, kSingular, kAllowSingular); }
void ForcePluralAt(CEngine* e, int16_t pos) { ForceAt(e, pos, kPlural, kAllowPlural); }

}  // namespace es_en
