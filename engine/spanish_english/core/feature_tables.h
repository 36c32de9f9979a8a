// The decoding tables of the feature matrices (internal to the automata).
//
// Table A: gender-number values of classes a h n s t; table B: person-number-
// gender letters of pronouns; table C: verb-form letters and values. Masks as
// in the feature columns: person 1/2/4, number 1/2, gender 1/2/4.
#pragma once

#include <cstdint>

namespace es_en {

// Which decoder a table row serves: the decoding of a reading's grammar code,
// the matrix built from a lone letter, or both.
enum FeatureTableUse : uint8_t { kForReading = 1, kForLetter = 2, kForBoth = 3 };

struct FeatureCells {
  int16_t person;
  int16_t number;
  int16_t gender;
  int16_t verbForm;
};

// The most rows one table entry yields (the pronoun letter 'z').
inline constexpr int kMaxTableRows = 13;

// Table A rows of a value for a class; the number written to out (at most 4).
int GenderNumberRows(uint8_t value, char classLetter, FeatureTableUse use, FeatureCells* out);
// Table B rows of a pronoun letter; the number written to out (at most 13).
int PronounRows(uint8_t letter, FeatureTableUse use, FeatureCells* out);
// Table C rows of a verb letter or value; the number written to out, which
// holds kVerbRowsMax rows (a letter stands in at most three cells).
inline constexpr int kVerbRowsMax = 4;
int VerbRows(uint8_t letter, FeatureCells* out);

}  // namespace es_en
