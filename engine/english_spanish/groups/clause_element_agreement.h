// Agreement steps over the head words of clause elements: the noun-form
// variants of a head chosen by the animacy of its neighbours, the number of a
// noun or pronoun head, and one letter of a verb head.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// AgreeElementGroup for the elements a..b.
void AgreeElementRange(CEngine* engine, int16_t a, int16_t b);
void AgreeElementGroup(CEngine* engine, int16_t k);
// Position 8 of the verb head of element k: 'E' -> 't', 0xE4 -> 'f', 0xA4 ->
// 'd' (without flag bit 1 only for a first verb item of form 1 or 700); the
// letter found.
char FixVerbFormFlags(CEngine* engine, int16_t k, int16_t flags);
// Number form code n into the noun or pronoun head of element k.
void AgreeNounElement(CEngine* engine, int16_t n, int16_t k);

}  // namespace en_es
