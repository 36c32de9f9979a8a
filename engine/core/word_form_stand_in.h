// Look-up services the word primitives use whose owners have not landed yet:
// declared here, defined in word_form_stand_in.cpp; replaced when their owner
// lands (the owner moves each declaration into its own header and deletes
// both entries here). BuildWordForm is still declared by engine_stand_ins.h.
#pragma once

#include <cstdint>

#include "engine/core/engine_stand_ins.h"
#include "engine/core/word_form.h"  // GetDictionaryText, which landed there
#include "engine/core/word_service.h"  // g_symbolChars, which landed there
#include "platform/com/com.h"

namespace es_en {

class CEngine;

}  // namespace es_en
