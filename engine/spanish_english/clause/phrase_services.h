// Services of other stages that the phrase-structure rules call, declared
// with their owners' signatures. The clause stage reaches the synthesis ones
// (TranslateDirectionPreposition, PhraseHookNoOp) through core/stage_hooks.h.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

}  // namespace es_en
