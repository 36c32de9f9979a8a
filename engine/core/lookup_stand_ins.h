// An operation of a later stage that the dictionary look-up calls; it is
// defined by the Spanish lexical rules (multiword_insert.cpp), which every
// engine module links with the framework.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/framework_names.h"

namespace es_en {

class CEngine;

// Builds the multi-word expression that the window's first n words matched as
// one word at position p (alternative a; -1 in the lexical stage), checks it
// against the words around p and merges it into them; n when inserted, 0 when
// refused (the words stay as they were).
int16_t InsertPhraseAsWord(CEngine* engine, PhraseWord* window, int16_t n, int16_t p, int16_t a);

}  // namespace es_en
