// Sub-clause bounds: where the clause level of the current sub-clause entry
// ends, and how level 0 is framed around an embedded clause open as level 1.
//
// Conventions: positions are 0-based sentence positions, -1 none. The caller
// sets clauseStart[k], predicate[k] (or -1) and subClauseCur first.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The trial mode: no sentence edit but one (a particle before an infinitive
// next verb), and no dissolving of a quoted level 1.
inline constexpr int16_t kTrialMode = 'X';

// Sets clauseEnd[k] from the cascade of bounds rules and answers it; mode is
// kTrialMode or anything else (callers pass -1) for the normal mode. It may
// delete a particle position, so callers re-read stored positions afterwards
// (the sentence edits keep them on their words). subjects[k][0] and the
// candidate are as on entry when it returns.
int16_t DelimitSubClause(CEngine* engine, int16_t k, int16_t mode);
// k = 1: level 0's bounds and predicate for the part of the enclosing clause
// that goes with the embedded clause now open as level 1. Any other k does
// nothing.
void OpenEmbeddedClause(CEngine* engine, int16_t k);

}  // namespace es_en
