// The Spanish-to-English engine module and the dictionary component, loaded by
// file name as the host loads them and bound once per process to the built
// direction folder and the sample dictionaries.
#pragma once

#include "engine/core/itranslator.h"

namespace fuzz {

// The initialised translator; aborts when the modules do not load or the
// engine does not start (the run would test nothing).
zelvo::ITranslator* SpanishEnglishTranslator();

}  // namespace fuzz
