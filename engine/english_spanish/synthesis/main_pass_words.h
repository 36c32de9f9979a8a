// The main pass's Spanish decisions for single words: adverbs, prepositions,
// conjunctions, participles without an auxiliary chain, comparative
// correlatives and adjectives before "one".
//
// TranslateAdverbWord, TranslatePrepositionWord, TranslateConjunctionWord,
// BuildAuxiliaryFallbackGroup, AdjustAdjectiveBeforeQuantifier and
// MarkComparativeCorrelative are declared in core/core_stand_ins.h, where the
// main pass calls them. Word indexes outside the sentence read as no word.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/core_stand_ins.h"

namespace en_es {

class CEngine;

// The reading of a participle that heads no verb group of its own: an
// adjective ('x' at 16, or 'e' at 2 before anything but 'p' and 'd'), else
// its transitive verb readings (or those marked 17).
void ChooseParticipleReading(CEngine* engine, int16_t i);

// The particle t as the preposition "a" pushed as a group of its own; word
// *w loses its verb reading ('z' becomes 'e') and *w moves back to t, so
// that the main pass reads that word again.
void MakeParticlePreposition(CEngine* engine, int16_t* w, int16_t t);

// Word a before the quantifier "one" ('s' '3'): a pure adjective, and "one"
// prints nothing; after a 't' word without 'e' at 4 it only loses its other
// readings. Pushes nothing. AdjustAdjectiveBeforeQuantifier calls it.
void ResolveAdjectiveBeforeOne(CEngine* engine, int16_t a);

// ---- Transfer steps that the -ing rules call ------------------------------------------
// The auxiliaries of -ing word i when it is a perfect or passive form; 1 when
// it acted.
int16_t TranslateGerundAuxiliaries(CEngine* engine, int16_t i);

}  // namespace en_es
