// Stand-ins for the services of the special-construction phase whose owners
// have not landed, each in its smallest working form. Each is weak: the
// owner's definition replaces it when it lands.
#include "engine/english_spanish/lexical/special_phase.h"

namespace en_es {

// Stands in for the approximate quantities: nothing changed.
__attribute__((weak)) int16_t TranslateApproximateQuantity(CEngine*) { return 0; }
// The P/R/S pre-check answers 0.
__attribute__((weak)) int16_t StubPrsPreCheck(CEngine*) { return 0; }
// Stands in for the expression split: the expression stays one token.
__attribute__((weak)) void SplitMultiwordToken(CEngine*) {}

}  // namespace en_es
