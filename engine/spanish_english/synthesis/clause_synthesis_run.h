// Internal to the clause synthesis driver: the state of one call (on the
// stack, so the driver may be re-entered) and the steps of its two halves.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/clause_synthesis.h"

namespace es_en {

struct ClauseRun {
  CEngine* e;
  int16_t k;
  char mode;
  ClausePassRunner runner;

  int16_t Pass(ClausePass p, int16_t arg = -1) const { return runner(e, p, k, arg, mode); }
  int16_t PassInMode(ClausePass p, char m) const { return runner(e, p, k, -1, m); }
  int16_t P() const { return e->predicate[k]; }
  int16_t C() const { return e->candidateGroup[k].word; }
  void SetC(int16_t w) const { e->candidateGroup[k].word = w; }
  bool Valid(int16_t pos) const;
  bool HasC() const { return Valid(C()); }
  CWordSlot* PSlot() const;
  // Alternative 0 of the predicate slot: the predicate's first reading.
  CWord* First() const;
  bool Is(char m) const { return mode == m; }
};

// The end of the clause: rules and marks, the English verb form and the
// transfer (steps after the imperative restart).
void RunClauseTail(const ClauseRun& r);
// A clause start moved over a preposition before an infinitive goes back.
void MoveClauseStartBack(const ClauseRun& r);

}  // namespace es_en
