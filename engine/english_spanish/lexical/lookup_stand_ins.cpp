// Stand-ins for the services of the special constructions that the
// inflected-form readings call. Each owner deletes its part here when it lands.
#include <cstring>
#include <string>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/lexical/form_readings.h"

namespace en_es {

// Stands in for the special constructions: the reading stays as it is.
int DeriveMenteAdverb(CEngine*, int16_t, int) { return 0; }

}  // namespace en_es
