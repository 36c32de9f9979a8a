// Every engine of a test over the synthesis stage finds the clause stage's
// synthesis hooks set to this stage's rules, as the module sets them.
#include "engine/english_spanish/synthesis/synthesis_hooks.h"

namespace en_es {

[[maybe_unused]] const bool g_synthesisTestHooksSet = [] {
  InstallSynthesisHooks();
  return true;
}();

}  // namespace en_es
