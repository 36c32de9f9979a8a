/*
 * Holds the registered table as one process-wide atomic pointer, which a later registration simply
 * replaces.
 */
#include "engine/core/engine_rules.h"

#include <atomic>

namespace zelvo {

namespace {

std::atomic<const EngineRules*> g_rules{nullptr};

}  // namespace

void RegisterEngineRules(const EngineRules* rules) { g_rules.store(rules); }

const EngineRules* RegisteredEngineRules() { return g_rules.load(); }

}  // namespace zelvo
