// The present field of FindPrepGovernment's record: what the part-of-speech
// scores ask. Kept apart from the search so that a test double of the search
// links without it.
#include "engine/spanish_english/valency/clause_government.h"
#include "engine/spanish_english/valency/clause_government_results.h"

namespace es_en {

int16_t GetPrepGovernmentResult(CEngine* engine, int16_t d, char cls, int16_t s, int16_t c) {
  ClauseGovernmentEntry r;
  FindPrepGovernment(engine, &r, d, cls, s, c);
  return GovernmentPresent(r);
}

}  // namespace es_en
