// Services of the clause analysis, valency and transfer that the clause-stage
// settling of a pronoun-or-subordinator word calls: the owners' headers, and
// the declarations (with the owners' signatures) of the services it names in
// its own way.
//
// Positions are 0-based sentence positions (the current alternative of a
// slot); -1 or another invalid position means none. k is a clause level.
#pragma once

#include <cstdint>

#include "engine/spanish_english/automata/pos22_services.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/subject_fit.h"
#include "engine/spanish_english/core/valency_records.h"

namespace es_en {

class CEngine;

// The government of the word at pos by a verb of level k: on success
// out->position is pos and out->predicatePosition the verb whose government
// frame takes it; both stay -1 when there is none.
void FindLevelGovernment(CEngine* engine, PrepositionalFrame* out, int16_t k, int16_t pos);

// The clause rules it runs, handed in through the driver's hooks
// (core/stage_hooks.h): DelimitSubClause (an unset hook leaves clauseEnd[k]
// and answers it), FindClauseSubject, FindNominalBefore (-1 when unset);
// SynthesizeClause through RunSynthesizeClause (core/stage_hooks.h).
inline int16_t RunDelimitSubClause(CEngine* e, int16_t k, int16_t mode) {
  return g_stageHooks.delimitSubClause != nullptr ? g_stageHooks.delimitSubClause(e, k, mode) : e->clauseEnd[k];
}
inline void RunFindClauseSubject(CEngine* e, int16_t k) { RunStageHook(g_stageHooks.findClauseSubject, e, k); }
inline int16_t RunFindNominalBefore(CEngine* e, int16_t p) {
  return g_stageHooks.findNominalBefore != nullptr ? g_stageHooks.findNominalBefore(e, p) : static_cast<int16_t>(-1);
}

}  // namespace es_en
