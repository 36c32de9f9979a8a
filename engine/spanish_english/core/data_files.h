// The loading of the process-wide tables from a direction's data folder, and
// their release with the last engine. Run only under g_moduleLock.
#pragma once

#include <cstdint>
#include "engine/spanish_english/core/framework.h"

struct IDictionaryBase;

namespace es_en {


// Loads, in this order, stopping at the first non-zero code: PREFIX., TREE.,
// TREE2., LEXNOUN., LEXOMON., the FLEX data (from the dictionary), LEXADJ.,
// LEXVERB., NAMES. (each name: dataDir, the stem, ext). Answers the loader
// code; the message is in g_lastLoadError. A name that cannot be formed
// answers -21 with the stem in the message.
int16_t LoadDataFiles(IDictionaryBase* dictionary, const char* dataDir, const char* ext);

// Frees the heap tables (names, prefixes). The static tables stay and are
// overwritten by the next load.
void FreeSharedTables();

}  // namespace es_en
