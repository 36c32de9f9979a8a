// The score functions of the classes whose rules have not been written yet:
// stand-in, replaced when its owner lands. Each scores 0, so the class takes
// part in the disambiguation only through the scores of the others.
#include "engine/spanish_english/automata/pos_scoring.h"

namespace es_en {

#define ZELVO_STAND_IN __attribute__((weak))

}  // namespace es_en
