// The dictionary look-up of an abbreviation (abbreviations.cpp).
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

int16_t LookUpAbbreviation(CEngine* engine, const char* word, DictEntryRecord* record);

}  // namespace en_es
