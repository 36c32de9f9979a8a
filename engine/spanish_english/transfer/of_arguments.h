// The rules of of_arguments.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

// The detectors, ScanWordsAfterPredicate and MatchPredicateSubject: transfer/predicate_arguments.h.
void TranslateOfArguments(CEngine* engine, int16_t k);

}  // namespace es_en
