// Linked into the test programs that hold every stage: the stage hooks are
// set before any test runs, as the translator's Initialize sets them.
#include "engine/spanish_english/synthesis/stage_hooks_install.h"

namespace {

[[maybe_unused]] const bool g_hooksSet = [] {
  es_en::InstallStageHooks();
  return true;
}();

}  // namespace
