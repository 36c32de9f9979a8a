// Linked into the test programs that hold the driver: the engine's rules are
// registered before any test runs, as the module registers them as it loads.
#include "engine/spanish_english/driver/engine_rules.h"

namespace {

[[maybe_unused]] const bool g_rulesSet = [] {
  es_en::InstallEngineRules();
  return true;
}();

}  // namespace
