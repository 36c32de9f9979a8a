// The clause area of the engine context: clause frames, the sub-clause table
// and the per-sentence state of the syntax, transfer and synthesis. The engine
// framework only allocates it zero-filled. Placeholder of its role until the
// clause analysis completes it.
#pragma once

#include <cstdint>

constexpr int CLAUSE_LEVELS = 5;
constexpr int SUB_CLAUSE_MAX = 100;

struct SubClauseEntry {
  int16_t verb = 0;  // the verb position of the entry
};
