// The pre-verbal span of a clause level's predicate and the subject a
// subjectless verb shares with the verb coordinated after it.
//
// k is a clause level 0..4; any other level answers -1 / does nothing.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Where the pre-verbal material of level k's predicate begins: clitics,
// "even", the pronoun subject and objects before the verb are passed over.
// A position from clauseStart[k] to predicate[k]; predicate[k] when nothing
// is passed over.
int16_t TranslateEven(CEngine* engine, int16_t k);
// Levels 0 and 1: "verb y verb subject" gives the first verb the subject
// of the second, which is analysed as level 2 in trial mode 'X'.
void TakeSubjectFromCoordinatedVerb(CEngine* engine, int16_t k);

}  // namespace es_en
