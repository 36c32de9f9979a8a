// Services of other stages that the valency and predicate rules call, with
// their owners' signatures. Each owner defines its own.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"

namespace es_en {

class CEngine;

}  // namespace es_en
