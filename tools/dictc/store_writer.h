// Writes a compiled dictionary as one SQLite dictionary file.
#pragma once

#include <string>

#include "tools/dictc/dictionary_source.h"
#include "tools/dictc/paradigm_source.h"

namespace dictc {

// Writes `dictionary` to `path`, with the paradigm data when it is the general
// dictionary. The file is built beside `path` and renamed over it only when
// complete, so a failure leaves no file and an older one intact. False with
// *error set on failure.
bool WriteDictionaryFile(const std::string& path, const CompiledDictionary& dictionary,
                         const CParadigmSet& paradigms, std::string* error);

}  // namespace dictc
