// A rule of a later stage that the group finalisation runs: the transfer's
// expression step of a modifier before its noun. The group stage must not
// include that stage, so the module sets the hook while it loads; a test may
// set it too. A null hook is the step left out: no modifier is translated
// with its noun.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

struct GroupStageHooks {
  // Modifier word i (a participle or a word with 'p' at 1236) and the noun
  // it belongs to, translated together as an expression of the given kind.
  void (*transferModifierAt)(CEngine* engine, int16_t i, int16_t noun, int16_t type) = nullptr;
};

// The module's table; written only while the module loads.
inline GroupStageHooks g_groupStageHooks;

}  // namespace en_es
