// The names of the engine framework (engine/core, namespace zelvo) in the
// code of the Spanish-to-English engine (namespace es_en): include this header
// where that code uses them unqualified.
#pragma once

namespace zelvo {}

namespace es_en {
using namespace zelvo;
}  // namespace es_en
