/*
 * Holds the module's lock and counters; either counter being nonzero is enough to refuse
 * unloading.
 */
#include "engine/core/module_state.h"

namespace zelvo {

CCritSec g_moduleLock;
std::atomic<int32_t> g_engineCount{0};
std::atomic<int32_t> g_liveObjects{0};

HRESULT ModuleCanUnload() {
  return g_engineCount.load() != 0 || g_liveObjects.load() != 0 ? S_FALSE : S_OK;
}

void FatalStop() { throw CFatalStop{}; }

}  // namespace zelvo
