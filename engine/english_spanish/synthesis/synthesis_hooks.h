// The rules of this stage that the clause stage calls through
// core/synthesis_hooks.h.
#pragma once

namespace en_es {

// Sets every hook of g_synthesisHooks to its rule; the module calls it while
// it loads.
void InstallSynthesisHooks();

}  // namespace en_es
