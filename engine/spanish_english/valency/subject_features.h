// The rules of subject_features.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/feature_restrictions.h"

namespace es_en {

// The same with the current alternative of sentence slot pos as subject.
void UnifyOnColumnsAt(CEngine* engine, int16_t pos, CWord* verb, int16_t number, int16_t gender, int16_t unused);

}  // namespace es_en
