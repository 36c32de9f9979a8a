// The Spanish preposition a government letter calls for before a clause
// element, with the personal "a" of an animate object.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The Spanish preposition the government letter calls for before element k
// (text kWordTranslationSize bytes); 1 when a text was found or made.
int16_t GetGovernedPreposition(CEngine* engine, unsigned char letter, int16_t k, int16_t* value, char* text,
                               int16_t flags);

}  // namespace en_es
