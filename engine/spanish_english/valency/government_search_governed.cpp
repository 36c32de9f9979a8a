// IsGovernedBy, in an object of its own so that a test double of it links
// beside the real search.
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

int16_t IsGovernedBy(CEngine* e, int16_t b, char kind, int16_t x) {
  return FindGovernment(e, b, kind, x, -1).kindLetter != 0 ? 1 : 0;
}

}  // namespace es_en
