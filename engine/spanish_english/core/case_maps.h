// The code page 850 case maps of the lexical rules (engine/core/char_class.h)
// in the rules' calling form. The engine is not used. Characters without a
// case come back unchanged.
#pragma once

#include <cstdint>

#include "engine/core/char_class.h"

namespace es_en {

class CEngine;

inline char ToUpperCp850(CEngine* /*engine*/, char ch) { return char(zelvo::g_upperCp850[uint8_t(ch)]); }
inline char ToLowerCp850(CEngine* /*engine*/, char ch) { return char(zelvo::g_lowerCp850[uint8_t(ch)]); }

}  // namespace es_en
