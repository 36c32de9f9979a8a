// FindNominalBefore: the governing-verb search of the valency stage, reached
// through its stage hook. Kept in a file of its own so that a test may define
// the function itself.
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

int16_t FindNominalBefore(CEngine* e, int16_t p) {
  return g_stageHooks.findGoverningVerbBefore != nullptr ? g_stageHooks.findGoverningVerbBefore(e, p) : -1;
}

}  // namespace es_en
