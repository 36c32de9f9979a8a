// The government of a level's opener as the clause-stage settling reads it:
// the clause government of the clause analysis, in the record shape of the
// prepositional frames (position, then the governing word).
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

void FindLevelGovernment(CEngine* engine, PrepositionalFrame* out, int16_t k, int16_t pos) {
  if (out == nullptr) return;
  out->position = -1;
  out->predicatePosition = -1;
  if (engine == nullptr || engine->sentence == nullptr) return;
  GovernmentRecord found{};
  RunFindClauseGovernment(engine, &found, k, pos);
  if (IsValidPosition(engine, found.word) == 0 || IsValidPosition(engine, found.predicatePos) == 0) return;
  out->position = found.word;
  out->predicatePosition = found.predicatePos;
}

}  // namespace es_en
