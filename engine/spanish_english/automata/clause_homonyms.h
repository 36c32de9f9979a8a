// The clause-stage settling of a word that is still both pronoun (m) and
// subordinator (j), above all the relative "que": evidence for and against
// the two classes is summed with the rule weights of rows 12, 13 (pronoun)
// and 18, 19 (subordinator), and the sums decide by shares as the lexical
// disambiguation does.
//
// Built so far: the sums, their training direction and the decision. The
// evidence rules over the clause frames come with the clause services they
// read.
#pragma once

#include <cstdint>

#include "engine/spanish_english/automata/pos_decisions.h"

class CEngine;

// The four sums of one word: pronoun support and opposition, subordinator
// support and opposition.
struct ClauseClassSums {
  int32_t pronounFor = 0;
  int32_t pronounAgainst = 0;
  int32_t subordinatorFor = 0;
  int32_t subordinatorAgainst = 0;
};

// The keep or drop the sums decide (rows m then j, so that m wins ties);
// kNone when no rule applies or there is no opposition at all. The rule
// names are "K1", "D1", "D2", "N", "K2", "D3".
PosAction DecideClauseClass(const ClauseClassSums& sums);

// The training direction of a rule at p: favoursPronoun for the rules that
// add to the pronoun support or the subordinator opposition. +1 for those
// when the word's class byte is 'm', -1 for the others; the opposite for any
// other byte but 'X'; 0 for 'X' and when training is off.
int16_t ClauseTrainingDirection(CEngine* engine, int16_t p, bool favoursPronoun);
