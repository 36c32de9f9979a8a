// The synthesis rules that the transfer's noun-group and comparison rules run
// last (through core/stage_hooks.h).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The noun-group rules (age, name) run last by ResolveCode16PVerb.
void TranslateNameOldOf(CEngine* engine, int16_t k);
// An object slot of subCode '<' becomes the English subject; run last by
// ResolveComparisonPattern.
void PromoteMarkedObjectToSubject(CEngine* engine, int16_t k);

}  // namespace es_en
