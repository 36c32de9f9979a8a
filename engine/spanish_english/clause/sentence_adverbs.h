// The rules of sentence_adverbs.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_transfer_steps.h"

namespace es_en {

void TranslateSentenceAdverbs(CEngine* engine, int16_t k);

}  // namespace es_en
