// The rules of subject_clitic_order.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_synthesis_services.h"

namespace es_en {

void RearrangeSubjectAndClitics(CEngine* engine, int16_t k, char mode);

}  // namespace es_en
