// The main pass's Spanish decisions for single words: adverbs, prepositions,
// conjunctions, participles without an auxiliary chain, comparative
// correlatives and adjectives before "one".
//
// The main pass reaches them through core/later_rules.h. Word indexes
// outside the sentence read as no word.
#pragma once

#include <cstdint>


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

// The main pass's steps for 'd', 'c' and 'p' words (may push groups).
void TranslateAdverbWord(CEngine* engine, int16_t w, int16_t previousClauseEnd);
void TranslateConjunctionWord(CEngine* engine, int16_t w, int16_t verbGroupEnd);
void TranslatePrepositionWord(CEngine* engine, int16_t w, int16_t verbGroupEnd);
// The fallback for an 'e' word whose auxiliary chain was refused.
void BuildAuxiliaryFallbackGroup(CEngine* engine, int16_t w, int16_t previousClauseEnd, int16_t* verbGroupEnd);
// Recodes class-'a' words before an "s3" word as adjectives.
void AdjustAdjectiveBeforeQuantifier(CEngine* engine, int16_t w);
// Marks the two 't' words of a correlative comparison.
void MarkComparativeCorrelative(CEngine* engine, int16_t a, int16_t b);

}  // namespace en_es
