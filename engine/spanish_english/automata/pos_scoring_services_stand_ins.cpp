// Stand-in for a service of pos_scoring_services.h whose owner is not
// written yet. It is weak: the owner's definition replaces it when it lands.
#include "engine/spanish_english/core/pos_scoring_services.h"

#include <cstring>

namespace es_en {

// Nothing found: the record stays empty.
__attribute__((weak)) void FindClauseGovernment(CEngine*, PrepositionalFrame* out, int16_t, char, int16_t) {
  if (out != nullptr) std::memset(out, 0, sizeof *out);
}

}  // namespace es_en
