// Word primitives: tests of the readings' feature rows and government frames.
// They read only. Conventions: word_access.h. Column values are compared
// whole: a row carrying 2048 + 512 is neither a participle nor an infinitive.
#pragma once

#include <cstdint>
#include <span>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/member_forms.h"

namespace es_en {

// Column-3 verb-form values (FeatureMatrix).
inline constexpr int16_t kParticipleValue = 2048;
inline constexpr int16_t kInfinitiveForm[] = {512};
inline constexpr int16_t kGerundForm[] = {1024};
inline constexpr int16_t kImperativeForm[] = {256};
inline constexpr int16_t kParticipleForm[] = {kParticipleValue};
inline constexpr int16_t kNonFiniteForms[] = {512, 1024, 2048};
inline constexpr int16_t kFiniteForms[] = {1, 2, 4, 8, 16, 32, 64, 128, 256};

// 1 when the reading is a verb with a row holding val in col and, for each
// further pair whose column is not -1, that value. Rows are read until the
// first whose value in col is 0.
int16_t HomonymHasVerbFeatureRow(CEngine* engine, CHomonym* homonym, int16_t col, int16_t val,
                                 int16_t col2, int16_t val2, int16_t col3, int16_t val3);
int16_t WordHasVerbFeatureRow(CEngine* engine, CWord* word, int16_t col, int16_t val, int16_t col2,
                              int16_t val2, int16_t col3, int16_t val3);
int16_t HasVerbFeatureRowAt(CEngine* engine, int16_t pos, int16_t col, int16_t val, int16_t col2,
                            int16_t val2, int16_t col3, int16_t val3);
// The same for pronoun readings; rows are read until one whose col is below 1.
int16_t WordHasPronounFeatureRow(CEngine* engine, CWord* word, int16_t col, int16_t val, int16_t col2,
                                 int16_t val2, int16_t col3, int16_t val3);
int16_t HasPronounFeatureRowAt(CEngine* engine, int16_t pos, int16_t col, int16_t val, int16_t col2,
                               int16_t val2, int16_t col3, int16_t val3);

// 1 when a verb row holds one of the values in column 3 (tried in order);
// one walk over the verb rows (up to the first without a form) for all the
// values. Inline, with its members: the rules ask them in their inner loops.
// A plain loop for the same reason as WordHasCodeIn.
inline int16_t WordHasVerbFormOf(CEngine*, CWord* word, std::span<const int16_t> values) {
  if (word == nullptr) return 0;
  const int16_t n = word->homonyms.Count();
  for (int i = 0; i < n; ++i) {
    const CHomonym* h = word->homonyms.GetAt(i);
    if (h->partOfSpeech != 'v') continue;
    for (int r = 0; r < kFeatureRows; ++r) {
      const int16_t form = h->features[r][kFeatureVerbForm];
      if (form == 0) break;
      for (int16_t value : values)
        if (form == value) return 1;
    }
  }
  return 0;
}

#define ZELVO_RESULT_VerbFormIs int16_t
#define ZELVO_EXTRA_VerbFormIs
#define ZELVO_BODY_VerbFormIs(e, w, cls, k, fixed) WordHasVerbFormOf(e, w, fixed)
#define ZELVO_MEMBER ZELVO_MEMBER_INLINE
#include "engine/spanish_english/core/feature_members.inc"
#undef ZELVO_MEMBER
#undef ZELVO_BODY_VerbFormIs

// 1 when every row of every verb reading carries the same column-3 value
// (also for a word without verb rows).
int16_t WordHasSingleVerbForm(CEngine* engine, CWord* word);

// Government frames of the verb readings, read until a NUL kind letter:
// kind '*' with flag bit 2; flag bit 4; flags equal to `flags`.
int16_t WordHasStarGovernmentFlag2(CEngine* engine, CWord* word);
int16_t HasStarGovernmentFlag2At(CEngine* engine, int16_t pos);
int16_t WordHasGovernmentFlag4(CEngine* engine, CWord* word);
int16_t HasGovernmentFlag4At(CEngine* engine, int16_t pos);
int16_t WordHasGovernmentFlags(CEngine* engine, CWord* word, uint16_t flags);
int16_t HasGovernmentFlagsAt(CEngine* engine, int16_t pos, uint16_t flags);

}  // namespace es_en
