// Stand-ins of lookup_stand_ins.h; each is replaced when its owner lands.
#include "engine/spanish_english/lexical/lookup_stand_ins.h"

#include "engine/core/class_tests.h"
#include "engine/core/grammar_codes.h"

namespace es_en {

// Replaced when its owner lands (weak: the synthesis folder defines it; the
// lexical tests link without that folder).
__attribute__((weak)) void TranslateWouldLike(CEngine*, int16_t) {}

}  // namespace es_en
