// The parsed alternatives of one output word, as the output assembly edits
// them and the variant export reads them: up to 50 parts grouped into
// alternatives; a part whose endsAlternative is set closes its alternative.
// The parts live in a block of the engine's block pool; while invalid
// is set they are not to be read (parts may be null).
#pragma once

#include <cstdint>
#include "engine/core/variant_bag.h"

namespace es_en {

constexpr int kAlternativePartsMax = zelvo::kVariantPartsMax;
constexpr int kAlternativeTextSize = 88;

struct AlternativePart {
  char text[kAlternativeTextSize] = {};
  int16_t code = 0;  // 0 ends the list; 32000 fixed text
  int16_t form = 0;
  char marks[12] = {};
  int16_t extra = 0;  // the variant number of the part
  int32_t endsAlternative = 0;
};

struct AlternativesList {
  int32_t invalid = 1;  // set: not parsed, no parts to read
  int16_t wordId = 0;
  char enclosureMark = '0';
  int32_t keepLeadingMarks = 0;
  int32_t openMarkCount = 0;
  AlternativePart* parts = nullptr;  // kAlternativePartsMax entries, owned by the list
  int16_t scratch = 0;
  int32_t atPlaceholder = 0;
};

}  // namespace es_en
