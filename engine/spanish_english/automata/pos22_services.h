// Services of the group searches and the government search that the
// adjective, adverb, determiner and pronoun scores call, with their owners'
// signatures; each owner defines its own.
//
// Positions are 1-based word-list positions; a search answers -1 when it
// finds nothing.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/frame_records.h"

namespace es_en {

class CEngine;

}  // namespace es_en
