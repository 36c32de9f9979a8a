// The passes and services of other rule folders (and of later synthesis
// passes) that the clause synthesis driver calls by name, with their owners'
// signatures; each owner defines its own.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_area.h"
#include "engine/spanish_english/core/words.h"
// TestFreeNominal, IsPronounComplement, IsNominalAt and TestNominalSubjectFit.
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/subject_fit.h"

namespace es_en {

class CEngine;

// --- Clitics, slots and subjects (transfer rules) --------------------------------------

// --- Clause rules and valency -----------------------------------------------------------

// --- Later synthesis passes ------------------------------------------------------------

}  // namespace es_en
