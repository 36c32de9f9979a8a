// Operations of later stages that the word model calls, declared here until
// their owners land. Each is defined in pending_stand_ins.cpp with the least
// behaviour the word model needs; replaced when its owner lands (the owner
// moves the declaration into its own header and deletes both entries here).
#pragma once

#include <cstdint>
#include "engine/spanish_english/core/framework_names.h"

namespace es_en {

class CEngine;
class CToken;
class CWord;
class CWordInfoTable;

// Builds every reading's grammar code and feature matrix from the token.
void BuildHomonymCodes(CWord* word, CToken* token);

}  // namespace es_en
