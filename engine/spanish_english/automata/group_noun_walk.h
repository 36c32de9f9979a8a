// The noun-group automaton's walk over the word list (LEXNOUN). Its condition
// and action codes are dispatched through the tables of group_noun_codes.cpp.
// Positions are 1-based word-list positions.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Walks LEXNOUN from every word that can start a noun group: an article,
// pronominal-adjective, adjective, noun, numeral or pronoun reading, or an
// adverb reading of letter 2 'e'. The next start is one after the later of the
// start and the position reached, so every driver run ends. A table whose
// links leave it runs no walk.
void ApplyNounGroupGrammar(CEngine* engine);
// One walk from `position` (runStart := position, the state reset); on
// return `position` holds the position the walk reached.
void RunNounGroupGrammar(CEngine* engine, int16_t& position);
// NounGroupState to its initial state; runStart stays.
void ResetNounGroupState(CEngine* engine);

// The noun-group codes: 0 always holds; any other code at an invalid position
// never; the others as the code tables say (a code without a row never holds
// and does nothing). 1 or 0.
int TestNounGroupCondition(CEngine* engine, int16_t position, int16_t code, uint8_t argument);
void DoNounGroupAction(CEngine* engine, int16_t code, int16_t& position);

// --- The code tables (group_noun_codes.cpp) ----------------------------------------
// A condition for the codes first..last; an action for one code.
struct NounGroupConditionRow {
  int16_t first, last;
  int (*test)(CEngine* engine, int16_t position, int16_t code, uint8_t argument);
};
struct NounGroupActionRow {
  int16_t code;
  void (*run)(CEngine* engine, int16_t code, int16_t& position);
};
extern const NounGroupConditionRow kNounGroupConditions[];
extern const int kNounGroupConditionCount;
extern const NounGroupActionRow kNounGroupActions[];
extern const int kNounGroupActionCount;

}  // namespace es_en
