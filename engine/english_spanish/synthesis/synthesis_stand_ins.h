// Services the synthesis operations call whose owners have not landed:
// government tests and element navigation of the clause analysis, and the
// stranded-preposition and wh-noun tests of later synthesis rules.
// synthesis_stand_ins.cpp gives each a weak default, the least behaviour;
// an owner in the clause stage defines it strongly behind the same
// signature, an owner in this stage deletes the default when it lands.
#pragma once

#include <cstdint>

#include "engine/english_spanish/clause/element_predicates.h"  // IsElementBreak
#include "engine/english_spanish/clause/government_pairs.h"  // GovernsPreposition

namespace en_es {

class CEngine;

// The element of a preposition stranded after the verb element; 0 none.
int16_t FindStrandedPreposition(CEngine* engine, int16_t element, int16_t mode);
// 1 when connector element k is a wh-word that stands for a noun.
int16_t IsWhNounConnector(CEngine* engine, int16_t k);

}  // namespace en_es
