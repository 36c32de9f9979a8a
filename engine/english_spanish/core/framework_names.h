// The names of the engine framework (engine/core, namespace zelvo) in the
// code of the English-to-Spanish engine (namespace en_es): include this header
// where that code uses them unqualified.
#pragma once

namespace zelvo {}

namespace en_es {
using namespace zelvo;
}  // namespace en_es
