// English derivational prefixes (re-, pro-, over- ...): the search of the
// prefix table (g_Spk, 38 rows in ascending byte order, grouped under the
// shorter prefixes that begin them, g_piPrefGroup) and the analysis of a
// word as a prefix and a dictionary stem. AnalysePrefixedWord is declared
// with the lexical phase.
#pragma once

#include <cstdint>

#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {

class CEngine;

// With *row -1: the row whose prefix begins word; inside a group the last
// member in table order that fits, else the group's head. With a member row
// 0..37: *row becomes the row before it (the caller tests it). False (and
// *row 38) when nothing fits, the row is a head, or the table is not loaded.
bool FindPrefixRow(CEngine* engine, const char* word, int16_t* row);
// True, with *row, when a row's prefix equals text exactly.
bool FindPrefixRowExact(CEngine* engine, const char* text, int16_t* row);

// Row r's English prefix and Spanish rendering (the table must be loaded).
const char* PrefixOfRow(int16_t r);
const char* RenderingOfRow(int16_t r);

}  // namespace en_es
