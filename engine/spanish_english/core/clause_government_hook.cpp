// FindClauseGovernment for the part-of-speech scores: the valency search
// through its stage hook, an all-zero record while the hook is unset. Kept in
// a file of its own so that a test may define the function itself.
#include <cstring>

#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

void FindClauseGovernment(CEngine* e, PrepositionalFrame* out, int16_t pos, char cls, int16_t level) {
  if (out == nullptr) return;
  std::memset(out, 0, sizeof *out);
  if (g_stageHooks.findClauseGovernment != nullptr) g_stageHooks.findClauseGovernment(e, out, pos, cls, level);
}

}  // namespace es_en
