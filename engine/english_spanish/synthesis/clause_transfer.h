// The general clause transfer: one analysed English clause of the current
// level turned into Spanish order and words, in three phases (the predicate
// phase, the element loop and the closing steps). TransferClauseEntry
// is the entry the clause assembly calls; it passes its
// arguments on.
//
// Element indexes are 1-based clause elements, 0 none; a word index outside
// the sentence reads the sentinel record, so its tests fail.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"  // kCodeSize

namespace en_es {

class CEngine;

// Transfers elements first..last of the current level; mode is handed on
// unchanged to the noun and pronoun element steps, the preparation of the
// clause's nouns and the element government.
void TransferClause(CEngine* engine, int16_t first, int16_t last, int16_t mode);

namespace clause_transfer {

// The per-call values of one TransferClause that the element loop shares
// with the predicate phase.
struct ClauseTransferState {
  int16_t first = 0;
  int16_t last = 0;
  int16_t mode = 0;
  int16_t predicate = 0;        // first predicate element P (0 none)
  int16_t mainVerb = 0;         // main verb word V (0 none)
  int16_t objectElement = 0;    // the object element of lastVerbElement
  int16_t carriedValue = 0;     // preposition value carried to the next element
  int16_t complementKind = 0;
  char verbCode[kCodeSize + 1] = {};
};

// The element loop over first..last (in the engine's clause workspace).
void RunElementLoop(CEngine* engine, ClauseTransferState* state);

}  // namespace clause_transfer

// The general clause transfer of elements first..last.
void TransferClauseEntry(CEngine* engine, int16_t first, int16_t last, int16_t clauseLastWord);

}  // namespace en_es
