// The object that a verb governing a personal 'a' takes behind that 'a'.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// When level k's predicate has a government of kind 'A': the object behind a
// preposition of code 3 'a' (a noun or a pronoun of code 4 in "fhij" after
// the predicate, a pronoun of code 3 'C' after an 'a' that opens the level,
// or such a pronoun before the predicate) goes into the level's first object
// slot with that government. Nothing changes when none is found.
void FindPersonalAObject(CEngine* engine, int16_t k);

}  // namespace es_en
