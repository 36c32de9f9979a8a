// The clause rule set the main pass runs on each clause (clause_rules.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// 1 when the clause is analysed and handed on (*clauseLastWord then holds the
// word of its last element); 0 when it must run again on the same clause.
// While CEngine::clause.rerunCheckOff is set it must not ask for a re-run.
int16_t RunClauseRules(CEngine* engine, int16_t* clauseLastWord, int16_t previousClauseEnd);

}  // namespace en_es
