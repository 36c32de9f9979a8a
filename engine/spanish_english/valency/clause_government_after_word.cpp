/*
 * Lets FindPrepGovernment look for the subordinator itself, then zeroes an unmatched record, whose
 * empty form would otherwise keep -1 and the governor position.
 */
#include "engine/spanish_english/valency/clause_government_after_word.h"

#include <cstring>

#include "engine/spanish_english/valency/clause_government.h"

namespace es_en {

void FindClauseGovernmentAfterWord(CEngine* e, PrepositionalFrame* out, int16_t pos, char cls, int16_t level) {
  if (out == nullptr) return;
  FindPrepGovernment(e, out, pos, cls, -1, level);
  if (PresentField(*out) == 0) std::memset(out, 0, sizeof *out);
}

}  // namespace es_en
