// The pronominal passive ("se vende la casa"): the clitic that a level holds
// as its direct object is no subject of it.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/engine.h"

namespace es_en {

// When the subject of level k is the word of its direct-object clitic, the
// subject goes, and a level without a candidate takes as its candidate the
// first noun group after the predicate that agrees with it and follows no
// preposition. True when the subject went.
bool DropDirectObjectCliticSubject(CEngine* e, int16_t k);

}  // namespace es_en
