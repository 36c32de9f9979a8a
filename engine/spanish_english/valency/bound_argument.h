// The rules of bound_argument.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/fixed_expressions_words.h"

namespace es_en {

// 1 when the word at p is already an argument or a governed complement of
// level k (owned by the valency rules).
int16_t IsBoundArgument(CEngine* engine, int16_t p, int16_t k);

}  // namespace es_en
