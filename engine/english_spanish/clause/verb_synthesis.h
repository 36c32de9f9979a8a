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

// Keeps copies of the words of the 'v' and 'i' elements first..last (at most
// 40 words in 20 saves); each saved head word gets its save number '0'+n at
// 1273.
void SaveClauseVerbWords(CEngine* engine, int16_t first, int16_t last);
// Synthesizes every verb element of first..last ('i' elements first); a later
// member of a coordination chain borrows the auxiliaries of the earlier
// member's saved words through a temporary sentence of 14 records.
void SynthesizeSharedVerbGroups(CEngine* engine, int16_t first, int16_t last);

}  // namespace en_es
