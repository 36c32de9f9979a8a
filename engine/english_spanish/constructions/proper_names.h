// The proper-name pass of the special constructions: personal, place and
// company names become single tokens with a name code whose translation is
// kept (as written, as the names table or the dictionary gives it, or as the
// name cache remembers it), so that the synthesis neither translates nor
// inflects them.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// At the engine's cursor; the whole-sentence steps run at cursor 1 only.
// 1 when a name translation was given at the cursor. May move the cursor.
int16_t RecogniseProperNames(CEngine* engine);

}  // namespace en_es
