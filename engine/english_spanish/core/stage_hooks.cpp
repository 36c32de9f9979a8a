// The module's table of the stages above core.
#include "engine/english_spanish/core/stage_hooks.h"

namespace en_es {

constinit StageHooks g_stageHooks = {};

}  // namespace en_es
