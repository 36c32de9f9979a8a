// The translation of a gapped expression cut at its gap mark (byte 0x17):
// what translates the head before the gap, and what follows the gap.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

inline constexpr char kGapCut = '\x17';

// Cuts every homonym of the record's translation at 0x17 into `first` and
// `second` (translations, paradigms and forms only). 3 when a non-empty second
// part was found, else 1. Without 0x17 `first` takes the translation and
// arrays whole and `second` is left alone.
int16_t SplitTranslationAtGap(CEngine* engine, const LookupRecord* record, DictEntryRecord* first,
                              DictEntryRecord* second);

}  // namespace en_es
