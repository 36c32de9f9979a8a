// The readings of "one" (quantifiers of subclass '3'). BuildQuantifierGroup
// is declared in group_services.h.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The code begins "n00ec0000" (the noun "one").
void SetOneNounCode(char* code);
// "one" as the personal pronoun of a clause a connector opens.
void MakeOnePersonalPronoun(CEngine* engine, int16_t i);
// "uno" after a singular article two words before (not before "of").
void TranslateOneAsUno(CEngine* engine, int16_t i);

}  // namespace en_es
