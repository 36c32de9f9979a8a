// The hooks of core/stage_hooks.h filled with the rules of the later stages.
#pragma once

namespace es_en {

// Hands the rules of later stages to the earlier stages that run them (the
// stage hooks); called at Initialize, before an engine translates.
void InstallStageHooks();

}  // namespace es_en
