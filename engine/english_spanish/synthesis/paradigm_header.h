// The values of the inflection header that the word forms read, by name.
// FlexHeaderValue counts the eighteen values from 1 (data/english_spanish/
// dictionary/catalogue.txt lists them).
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/data_files.h"

namespace en_es {

inline int16_t AdjectiveParadigmCount() { return FlexHeaderValue(5); }
inline int16_t VerbParadigmCount() { return FlexHeaderValue(6); }
inline int16_t NounFormCount() { return FlexHeaderValue(10); }
inline int16_t AdjectiveFormCount() { return FlexHeaderValue(11); }
inline int16_t VerbFormCount() { return FlexHeaderValue(12); }
inline int16_t NounBase() { return FlexHeaderValue(16); }
inline int16_t AdjectiveBase() { return FlexHeaderValue(17); }
inline int16_t VerbBase() { return FlexHeaderValue(18); }
// The last verb paradigm.
inline int VerbEnd() { return VerbBase() + VerbParadigmCount(); }

}  // namespace en_es
