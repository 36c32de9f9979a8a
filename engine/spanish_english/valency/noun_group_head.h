// The noun-group head test the lexical rules and the clause analysis run
// (through core/stage_hooks.h).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// 1 when the word can head a noun group; else 0.
int16_t CanHeadNounGroup(CEngine* engine, CWord* word);

}  // namespace es_en
