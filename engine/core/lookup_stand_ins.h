// An operation of a later stage that the dictionary look-up calls, declared here
// until its owner lands. Defined in lookup_stand_ins.cpp with the least
// behaviour the look-up needs; its owner moves the declaration into its own
// header and deletes both entries here.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"

class CEngine;

// Builds the multi-word expression that the window's first n words matched as
// one word at position p (alternative a); n when inserted, 0 when not.
// Stand-in: inserts nothing (0).
int16_t InsertPhraseAsWord(CEngine* engine, PhraseWord* window, int16_t n, int16_t p, int16_t a);
