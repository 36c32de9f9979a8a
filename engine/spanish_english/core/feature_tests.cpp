// Feature-row and government tests; the verb-form members (feature_members.inc)
// are inline in the header.
#include "engine/spanish_english/core/feature_tests.h"

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"

namespace es_en {

namespace {

// Guards the row index: 0 to 11 pass. The -1 of an unused pair fails too, so RowMatches has to
// test for it first.
bool IsColumn(int16_t c) { return c >= 0 && c < kFeatureColumns; }

// A row holds (col, val) and every used further pair.
bool RowMatches(const FeatureRow& row, int16_t col, int16_t val, int16_t col2, int16_t val2, int16_t col3,
                int16_t val3) {
  // The first column is used unchecked here; ReadingHasRow has already tested it. A further column
  // of -1 is skipped, while any other column out of range makes the row fail.
  if (row[col] != val) return false;
  if (col2 != -1 && (!IsColumn(col2) || row[col2] != val2)) return false;
  return col3 == -1 || (IsColumn(col3) && row[col3] == val3);
}

// Rows of a reading of class cls, read until the first whose value in col is 0
// (verbs) or below 1 (pronouns).
bool ReadingHasRow(const CHomonym* h, char cls, int16_t col, int16_t val, int16_t col2,
                   int16_t val2, int16_t col3, int16_t val3) {
  if (h == nullptr || h->partOfSpeech != cls || !IsColumn(col)) return false;
  for (int r = 0; r < kFeatureRows; ++r) {
    const FeatureRow& row = h->features[r];
    // The end of the rows is judged by the column asked for, not by the whole row. A finite verb
    // row with gender 0 therefore ends a gender search, even if a later row has one. It also means
    // that a val of 0 is never found, although val2 and val3 may be 0.
    if (cls == 'v' ? row[col] == 0 : row[col] < 1) return false;
    if (RowMatches(row, col, val, col2, val2, col3, val3)) return true;
  }
  return false;
}

// A plain loop: through a FindReading predicate every reading's test would
// read its eight arguments back from memory.
bool WordHasRow(CWord* w, char cls, int16_t col, int16_t val, int16_t col2, int16_t val2, int16_t col3,
                int16_t val3) {
  // Callers hand over the result of GetWordAt directly, so a null word is answered here with no
  // match.
  if (w == nullptr || !IsColumn(col)) return false;
  const int16_t n = w->homonyms.Count();
  for (int i = 0; i < n; ++i)
    if (ReadingHasRow(w->homonyms.GetAt(i), cls, col, val, col2, val2, col3, val3)) return true;
  return false;
}

}  // namespace

int16_t HomonymHasVerbFeatureRow(CEngine*, CHomonym* h, int16_t col, int16_t val, int16_t col2, int16_t val2,
                                 int16_t col3, int16_t val3) {
  return ReadingHasRow(h, 'v', col, val, col2, val2, col3, val3);
}
int16_t WordHasVerbFeatureRow(CEngine*, CWord* w, int16_t col, int16_t val, int16_t col2, int16_t val2,
                              int16_t col3, int16_t val3) {
  return WordHasRow(w, 'v', col, val, col2, val2, col3, val3);
}
int16_t HasVerbFeatureRowAt(CEngine* e, int16_t pos, int16_t col, int16_t val, int16_t col2, int16_t val2,
                            int16_t col3, int16_t val3) {
  return WordHasRow(GetWordAt(e, pos), 'v', col, val, col2, val2, col3, val3);
}
// Pronoun readings are those of class 'm'. Unlike the verb walk, this one also stops at a negative
// value in col.
int16_t WordHasPronounFeatureRow(CEngine*, CWord* w, int16_t col, int16_t val, int16_t col2, int16_t val2,
                                 int16_t col3, int16_t val3) {
  return WordHasRow(w, 'm', col, val, col2, val2, col3, val3);
}
int16_t HasPronounFeatureRowAt(CEngine* e, int16_t pos, int16_t col, int16_t val, int16_t col2, int16_t val2,
                               int16_t col3, int16_t val3) {
  return WordHasRow(GetWordAt(e, pos), 'm', col, val, col2, val2, col3, val3);
}

// The first form met becomes the reference for all later rows and readings, so it lives outside
// the lambda. Forms 4, 4 in one reading and 2 in the next give 0. A null word gives 0 as well, but
// a word without verb rows gives 1.
int16_t WordHasSingleVerbForm(CEngine*, CWord* word) {
  if (word == nullptr) return 0;
  int16_t reference = 0;
  return !AnyReading(word, [&](CHomonym* h) {
    if (h->partOfSpeech != 'v') return false;
    for (int r = 0; r < kFeatureRows && h->features[r][kFeatureVerbForm] >= 1; ++r) {
      int16_t form = h->features[r][kFeatureVerbForm];
      // 0 can mean "not set yet" because the loop admits only forms of 1 and above.
      if (reference == 0) reference = form;
      if (form != reference) return true;
    }
    return false;
  });
}

// 1 when a frame of a verb reading passes; frames end at a NUL kind letter.
template <class Pred>
static int16_t VerbHasFrame(CWord* word, Pred pass) {
  return AnyReading(word, [&](CHomonym* h) {
    if (h->partOfSpeech != 'v') return false;
    for (int f = 0; f < kGovernmentFrames && h->governments[f].govCode != 0; ++f)
      if (pass(h->governments[f])) return true;
    return false;
  });
}

int16_t WordHasStarGovernmentFlag2(CEngine*, CWord* word) {
  // Both conditions must hold on the same frame: a '*' frame without the bit and another kind with
  // it do not add up to a match. Other bits are ignored, so flags of 6 pass.
  return VerbHasFrame(word, [](const GovernmentFrame& f) { return f.govCode == '*' && (f.govFlags & 2); });
}
int16_t HasStarGovernmentFlag2At(CEngine* e, int16_t pos) { return WordHasStarGovernmentFlag2(e, GetWordAt(e, pos)); }
int16_t WordHasGovernmentFlag4(CEngine*, CWord* word) {
  return VerbHasFrame(word, [](const GovernmentFrame& f) { return (f.govFlags & 4) != 0; });
}
int16_t HasGovernmentFlag4At(CEngine* e, int16_t pos) { return WordHasGovernmentFlag4(e, GetWordAt(e, pos)); }
int16_t WordHasGovernmentFlags(CEngine*, CWord* word, uint16_t flags) {
  // The whole flag word is compared, unlike the bit tests above: a frame with flags 6 does not
  // answer to 4 or to 2, and asking for 0 finds a frame without flags.
  return VerbHasFrame(word, [&](const GovernmentFrame& f) { return f.govFlags == flags; });
}
int16_t HasGovernmentFlagsAt(CEngine* e, int16_t pos, uint16_t flags) {
  return WordHasGovernmentFlags(e, GetWordAt(e, pos), flags);
}

}  // namespace es_en
