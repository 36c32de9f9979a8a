// Spanish synthesis of the verb groups of the clause elements.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Turns the English verb chain of verb element k into Spanish: the form code
// of the word that carries the tense, the auxiliary "h" (paradigm 901) where
// the tense needs one, the English auxiliaries emptied. Runs once per element
// (the '+' mark at 1277 of the head word).
void SynthesizeVerbGroup(CEngine* engine, int16_t k);

}  // namespace en_es
