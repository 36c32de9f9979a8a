// Services of the group automata that the numeral and clock-time rules call,
// declared here with the owners' signatures; the owners define them.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// SetConditionalForm and TranslateObligationModal: the verb-group rules.
}  // namespace es_en
#include "engine/spanish_english/automata/verb_group.h"
