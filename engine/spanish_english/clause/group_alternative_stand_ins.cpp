// Stand-ins for the services of other owners that group_alternatives.h
// declares: stand-in, replaced when its owner lands (weak, so the owner's
// definition wins; the owner deletes it here).
#include "engine/core/word_access.h"
#include "engine/spanish_english/clause/group_alternatives.h"

// Stand-in, replaced when its owner lands: the whole test, since it is one loop.
__attribute__((weak)) int16_t HasCommaBetween(CEngine* engine, int16_t a, int16_t b) {
  if (a > b) return HasCommaBetween(engine, b, a);
  for (int p = a + 1; p < b; ++p) {
    const int16_t q = static_cast<int16_t>(p);
    if (IsValidPosition(engine, q) != 0 && GetClassLetterAt(engine, q) == ',') return 1;
  }
  return 0;
}
