// Services of the valency, transfer and synthesis folders that the subject
// search and the sub-clause bounds call, each declared with its owner's
// signature; each owner defines its own.
// Positions are 0-based sentence positions (current alternatives), -1 none.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_area.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/subject_fit.h"

namespace es_en {

class CEngine;
class CWord;

}  // namespace es_en
