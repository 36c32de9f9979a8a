// Whether a word can be plural or singular, and whether a reading carries the
// dictionary's plural or singular.
#include "engine/spanish_english/core/agreement_classes.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_rows.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

constexpr int16_t kSingular = 1, kPlural = 2;
constexpr int16_t kAnyGender = 7;

struct NumberClass {
  char cls;
  int16_t mode;
};

// The classes class 0 tries, in order. A noun counts as singular only with a
// gender (mode 0), so a noun row of gender 0 is not singular.
constexpr NumberClass kPluralClasses[] = {{'n', kAgreeNumber}, {'a', kAgreeNumber}, {'e', kAgreeNumber},
                                          {'t', kAgreeNumber}, {'h', kAgreeNumber}, {'s', kAgreeNumber},
                                          {'m', kAgreeNumber}};
constexpr NumberClass kSingularClasses[] = {{'n', kAgreeNumberGender}, {'a', kAgreeNumber}, {'t', kAgreeNumber},
                                            {'h', kAgreeNumber},       {'e', kAgreeNumber}, {'s', kAgreeNumber},
                                            {'m', kAgreeNumber}};

// AgreesWithWord(kAnyGender, number, word, cls, mode) without building the
// two matrices: the rows CollectFeatures gathers, in its order and up to its
// 20 distinct rows, are read until the first without a number; one of them
// must carry the number (and with kAgreeNumberGender one of the genders).
bool CollectedRowCarries(CWord* word, char cls, int16_t number, int16_t mode) {
  using namespace feature_rows;
  const FeatureRow* seen[kFeatureRows];
  int n = 0;
  for (int i = 0; i < ReadingCount(word) && n < kFeatureRows; ++i) {
    const CHomonym* h = ReadingOf(word, i);
    if (!CollectsClass(h, cls)) continue;
    for (int r = 0; r < kFeatureRows && n < kFeatureRows && HasNumberOrForm(h->features[r]); ++r) {
      const FeatureRow& row = h->features[r];
      bool held = false;
      for (int j = 0; j < n && !held; ++j) held = SameRow(*seen[j], row);
      if (held) continue;
      if (row[kFeatureNumber] <= 0) return false;
      if ((row[kFeatureNumber] & number) != 0 && (mode != kAgreeNumberGender || (row[kFeatureGender] & kAnyGender) != 0))
        return true;
      seen[n++] = &row;
    }
  }
  return false;
}

template <size_t N>
int16_t CanBeNumber(CEngine* e, CWord* word, char cls, int16_t number, const NumberClass (&classes)[N]) {
  if (cls != 0) return CollectedRowCarries(word, cls, number, kAgreeNumber);
  for (const NumberClass& c : classes)
    if (WordHasAgreementClass(e, word, c.cls) && CollectedRowCarries(word, c.cls, number, c.mode)) return 1;
  return 0;
}

// Every one of the 20 rows counts, also those after an empty one.
int16_t HasDictNumberRow(const CHomonym* h, char cls, int16_t number) {
  if (h == nullptr || (cls != 0 && h->partOfSpeech != cls)) return 0;
  for (const FeatureRow& row : h->features.rows)
    if (row[feature_rows::kDictNumber] == number) return 1;
  return 0;
}

}  // namespace

int16_t CanBePlural(CEngine* e, CWord* word, char cls) { return CanBeNumber(e, word, cls, kPlural, kPluralClasses); }
int16_t CanBeSingular(CEngine* e, CWord* word, char cls) {
  return CanBeNumber(e, word, cls, kSingular, kSingularClasses);
}
int16_t CanBePluralAt(CEngine* e, int pos, char cls) {
  return CanBePlural(e, GetWordAt(e, static_cast<int16_t>(pos)), cls);
}
int16_t CanBeSingularAt(CEngine* e, int pos, char cls) {
  return CanBeSingular(e, GetWordAt(e, static_cast<int16_t>(pos)), cls);
}

int16_t IsDictPlural(CEngine*, CHomonym* reading, char cls) { return HasDictNumberRow(reading, cls, kPlural); }
int16_t IsDictSingular(CEngine*, CHomonym* reading, char cls) { return HasDictNumberRow(reading, cls, kSingular); }
int16_t HasDictPlural(CEngine*, CWord* word, char cls) {
  return AnyReading(word, [&](CHomonym* h) { return HasDictNumberRow(h, cls, kPlural) != 0; });
}
int16_t HasDictSingular(CEngine*, CWord* word, char cls) {
  return AnyReading(word, [&](CHomonym* h) { return HasDictNumberRow(h, cls, kSingular) != 0; });
}

}  // namespace es_en
