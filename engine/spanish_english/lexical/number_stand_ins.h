// Services of the group automata that the numeral and clock-time rules call,
// declared here until their owners land (with the owners' signatures). Each
// is defined weak in number_stand_ins.cpp with the most neutral answer; the
// owner's definition replaces it, and the owner then moves the declaration
// into its own header and deletes both entries here.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// SetConditionalForm and TranslateObligationModal: the verb-group rules.
}  // namespace es_en
#include "engine/spanish_english/automata/verb_group.h"
