/*
 * Looks version strings up by exact, case-sensitive name in a small constant table. A build can
 * define either macro to replace its default text; the caller must not free the pointer it gets.
 */
#include "engine/core/module_version.h"

#include <cstring>

#ifndef ZELVO_ENGINE_COMMENTS
#define ZELVO_ENGINE_COMMENTS "Pocket Zelvo translation engine"
#endif
#ifndef ZELVO_ENGINE_FILE_VERSION
#define ZELVO_ENGINE_FILE_VERSION "1.0.0.1"
#endif

namespace zelvo {

namespace {

struct VersionString {
  const char* name;
  const char* value;
};

constexpr VersionString kVersionStrings[] = {
    {"Comments", ZELVO_ENGINE_COMMENTS},
    {"FileVersion", ZELVO_ENGINE_FILE_VERSION},
};

}  // namespace

const char* GetModuleVersionString(const char* name) {
  for (const VersionString& entry : kVersionStrings)
    if (std::strcmp(entry.name, name) == 0) return entry.value;
  return nullptr;
}

}  // namespace zelvo
