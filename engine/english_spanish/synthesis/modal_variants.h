// The modal step of the clause transfer.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Element k's modal keeps its variants marked 0x0F; its 1083 becomes 'a'.
void SelectMarkedElementVariants(CEngine* engine, int16_t k);

}  // namespace en_es
