// Steps shared by the families of quantity, degree, focus and position words
// and the degree adverbs inside a group.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Variant markers of the plural and the singular pronoun readings.
inline constexpr char kPluralPronounMark = '\xB1';
inline constexpr char kSingularPronounMark = '\xBA';

// Only the invariable variants (paradigms 31999 to 32001) stay.
void KeepOnlyInvariableVariants(CEngine* engine, int16_t i);
// "d0000000" and blanks over positions 1 to 27.
void SetShortAdverbTemplate(CEngine* engine, int16_t i);
// The first 10 letters of the long adverb template over positions 1 to 10,
// keeping position 3.
void SetAdverbHeadKeeping3(CEngine* engine, int16_t i);
// Word i carries a variant marked with a letter of the set.
bool HasVariantMarkerIn(CEngine* engine, int16_t i, const char* set);

}  // namespace en_es
