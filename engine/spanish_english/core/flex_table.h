// The paradigm header and paradigm entries of the dictionary database (the
// FLEX data), read once per process by the first engine. Static storage.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "platform/zelvoldb/dictionary_interfaces.h"  // kFlexHeaderValues, kFlexEntries

namespace es_en {

// The 18 header values: the inflection code ranges of the word-form building.
extern int16_t g_flexHeader[kFlexHeaderValues];
// h[13] and h[14].
extern int16_t g_adjectiveParadigmBase;
extern int16_t g_verbParadigmBase;
// Derived: h[16] + 80 (end of the adjective range of translation codes) and
// h[17] + h[5] (end of the verb range).
extern int16_t g_adjectiveCodeEnd;
extern int16_t g_verbCodeEnd;
// Entries 1..300 at indexes 0..299 (two letters per entry).
extern int16_t g_flexTable[kFlexEntries];

// `name` is built by the caller but the data comes from `dictionary`.
// 0, or -22 ": flex read error" when the header or an entry cannot be read.
int16_t LoadFlex(const char* name, IDictionaryBase* dictionary);

}  // namespace es_en
