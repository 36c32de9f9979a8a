// Stand-ins for the services of subject_search_services.h that no folder
// defines yet, each with the simplest neutral answer. They are weak: the
// owner's definition replaces them (and the owner deletes them here).
#include "engine/core/class_tests.h"
#include "engine/core/grammar_codes.h"
#include "engine/core/word_access.h"
#include "engine/spanish_english/clause/subject_search_services.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

// Stand-in for the tests of folders that link no valency folder (the owner's
// definition is in the valency folder): the tail holds nothing that ends it.
ZELVO_STAND_IN int16_t CheckClauseTail(CEngine*, int16_t) { return 1; }

// Stand-ins, replaced when their owners land, for the rule folders whose
// tests link no synthesis folder (which has the same stand-ins): no
// government in the level.

}  // namespace es_en
