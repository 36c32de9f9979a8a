// The score functions of the classes whose rules have not been written yet:
// stand-in, replaced when its owner lands. Each scores 0, so the class takes
// part in the disambiguation only through the scores of the others.
#include "engine/spanish_english/automata/pos_scoring.h"

#define ZELVO_STAND_IN __attribute__((weak))

ZELVO_STAND_IN int ScoreForAdjective(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreAgainstAdjective(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreForAdverb(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreAgainstAdverb(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreForPronAdjective(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreAgainstPronAdjective(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreForPronoun(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreAgainstPronoun(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreForNoun(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreAgainstNoun(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreForVerb(CEngine*, int16_t, char) { return 0; }
ZELVO_STAND_IN int ScoreAgainstVerb(CEngine*, int16_t, char) { return 0; }
ZELVO_STAND_IN int ScoreForSubordinator(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreAgainstSubordinator(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreForConjunction(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreAgainstConjunction(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreForNumeral(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreAgainstNumeral(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreForPreposition(CEngine*, int16_t) { return 0; }
ZELVO_STAND_IN int ScoreAgainstPreposition(CEngine*, int16_t) { return 0; }
