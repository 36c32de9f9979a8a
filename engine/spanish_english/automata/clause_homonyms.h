// The clause-stage settling of a word that is still both pronoun (m) and
// subordinator (j), above all the relative "que": evidence for and against
// the two classes is summed with the rule weights of rows 12, 13 (pronoun)
// and 18, 19 (subordinator), and the sums decide by shares as the lexical
// disambiguation does.
//
// It runs in the clause stage: positions are 0-based sentence positions (the
// current alternative of a slot). The evidence re-analyses clause level 0 (and
// level 1) through the clause operations; those changes to the clause frames
// stay, except the current sub-clause index, which is restored.
#pragma once

#include <cstdint>

#include "engine/spanish_english/automata/pos_decisions.h"

namespace es_en {

class CEngine;

// Settles the word at p: at most one keep or drop of the class m or j, the
// weights used trained (rows 12, 13, 18, 19; not for a word whose class byte
// is 'X', nor with training off), and the transfer's rule for the word when
// it is left with one class. Nothing at an invalid position, and nothing in a
// call made while another is running (the clause re-analysis calls back).
void ResolvePosInClause(CEngine* engine, int16_t p);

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

// The evidence steps alone, in their order, with the clause re-analyses and
// the training they make: the sums the decision reads.
ClauseClassSums CollectClauseEvidence(CEngine* engine, int16_t p);

// The training direction of a rule at p: favoursPronoun for the rules that
// add to the pronoun support or the subordinator opposition. +1 for those
// when the word's class byte is 'm', -1 for the others; the opposite for any
// other byte but 'X'; 0 for 'X' and when training is off.
int16_t ClauseTrainingDirection(CEngine* engine, int16_t p, bool favoursPronoun);

}  // namespace es_en
