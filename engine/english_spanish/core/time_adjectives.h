// The fixed Spanish entry of an adjective of time that the special
// constructions choose (ChooseTimeAdjectiveForm, constructions/time_expressions.h)
// and the group stage writes into its noun group.
#pragma once

#include <cstdint>

namespace en_es {

// One fixed Spanish entry of an adjective of time; an empty text names none.
struct TimeAdjectiveEntry {
  char text[32] = {};
  int16_t paradigm = 0;
  int16_t form = 0;
};

}  // namespace en_es
