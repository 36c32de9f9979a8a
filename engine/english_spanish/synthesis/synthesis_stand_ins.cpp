// Weak defaults of the services synthesis_stand_ins.h lists.
#include "engine/english_spanish/synthesis/synthesis_stand_ins.h"

#include "engine/english_spanish/synthesis/record_access.h"

namespace en_es {

// ---- Owner: clause analysis ---------------------------------------------------------------

__attribute__((weak)) int16_t IsElementBreak(CEngine* e, int16_t k) {
  if (k < 1 || k > e->clause.elementCount) return 0;
  return record_access::In(record_access::Cat(e, e->clause.elementHead[k]), ",.;:!?") ? 1 : 0;
}

// ---- Owner: verb-element transfer and subordinate links ------------------------------------

__attribute__((weak)) int16_t FindStrandedPreposition(CEngine*, int16_t, int16_t) { return 0; }

__attribute__((weak)) int16_t IsWhNounConnector(CEngine*, int16_t) { return 0; }

}  // namespace en_es
