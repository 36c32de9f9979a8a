// The verb groups of the clause stage that the group stage's builders hand
// their words to (verb_groups.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// ---- Verb group building --------------------------------------------------------------
// Reads a verb chain from word w (absorbing modal groups just before it) and
// pushes its group: 1 with *p its head word, else 0 with the stack as before.
int16_t BuildVerbGroupAt(CEngine* engine, int16_t w, int16_t* p, int16_t unused);
// One-word verb groups for word a when no chain is found; flag bit 0: write
// the code into word a instead of pushing a group and counting a predicate.
int16_t BuildFiniteVerbGroupAt(CEngine* engine, int16_t* p, int16_t a, int16_t flags);
int16_t BuildSimpleVerbGroup(CEngine* engine, int16_t* p, int16_t a);
// q: the code of the word that follows a.
int16_t BuildReclassifiedVerbGroup(CEngine* engine, int16_t* p, int16_t a, const char* q, int16_t flags);

}  // namespace en_es
