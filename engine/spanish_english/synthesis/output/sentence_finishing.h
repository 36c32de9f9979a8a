// The rules of sentence_finishing.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/clause_passes.h"

namespace es_en {

// The English fix-ups at the end of every clause.
void FinishEnglishSentence(CEngine* engine);

}  // namespace es_en
