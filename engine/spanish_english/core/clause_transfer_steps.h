// The English rule steps that the clause transfer pass runs per level or
// per word, declared with their owners' signatures. Those the valency stage
// reaches through core/stage_hooks.h (negated coordination, the negation at
// the predicate, "born") are declared with their owners in the synthesis.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

}  // namespace es_en
