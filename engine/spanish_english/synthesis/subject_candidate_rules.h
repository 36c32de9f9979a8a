// The rules of subject_candidate_rules.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

void ApplySubjectCandidateRules(CEngine* engine, int16_t k, char mode);

}  // namespace es_en
