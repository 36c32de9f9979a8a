// Rules of the group automata that the numeral and clock-time rules call:
// SetConditionalForm and TranslateObligationModal, the verb-group rules,
// reached through the driver's hooks (setConditionalForm,
// translateObligationModal in core/stage_hooks.h).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/stage_hooks.h"
