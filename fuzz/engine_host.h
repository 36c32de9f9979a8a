// An engine module and the dictionary component, loaded by file name as the
// host loads them and bound once per process: the target's engine (the
// Spanish-to-English one with the sample dictionaries, or the
// English-to-Spanish one with its built dictionaries, as the target's build
// says) over its built direction folder.
#pragma once

#include "engine/core/itranslator.h"

namespace fuzz {

// The initialised translator; aborts when the modules do not load or the
// engine does not start (the run would test nothing).
zelvo::ITranslator* EngineTranslator();

}  // namespace fuzz
