// Small steps that settle one word or one clause element for the group and
// clause rules: participle readings, the linking "a" and the connector
// "cuando", a pending segment's head made a finite verb, a check of a
// word's texts and the transitivity that coordinated verbs share.
//
// Invalid word or element indexes change nothing.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// 'x' at 16: the adjective translations stay; otherwise the verb ones, each
// inflectable variant at form 61. Answers the filter's result.
int16_t ChooseParticipleTranslations(CEngine* engine, int16_t i);
// 1 when every variant of word i is one item whose text is one of texts (a
// list ended by a null pointer; a trailing '#' of a text is ignored).
int16_t TranslationIsOneOf(CEngine* engine, int16_t i, const char* const* texts);
void SetWordFormCodeStep(CEngine* engine, int16_t i, int16_t form);
// A point of the clause verb resolution that does nothing.
void ClauseVerbHook(CEngine* engine, int16_t w, int16_t value);
// The head of pending segment k becomes a finite verb ('v' group code) and
// its group enters the predicate list at index p (0-based; a full list of
// 30 takes nothing). Answers 1 when the group was registered.
int16_t MakeSegmentVerb(CEngine* engine, int16_t k, int16_t p);
// The head of pending segment k takes a non-verb reading from the heads of
// the groups before and after it: a 'z' word an adjective or participle, a
// word of subclass 'a', 'c' or 'n' an adjective or adverb, any other word
// loses its verb reading. ResolveGroupHeadReading is
// this step.
void ResolveSegmentParticiple(CEngine* engine, int16_t k);
// Coordinated verb elements f..l (marks 'b', 'c', 'e' at 1227) take the
// transitivity of the last one.
void ShareCoordinatedTransitivity(CEngine* engine, int16_t f, int16_t l);

// Settles the word-class reading of the head word of pending segment k's
// group from the heads of its neighbour groups.
void ResolveGroupHeadReading(CEngine* engine, int16_t k);
// Word i becomes the connector "cuando".
void SetCuandoConnector(CEngine* engine, int16_t i);
// A connector with 't' at 6, before the group of the infinitive after it:
// it keeps its fixed-text variants, as a connector before "to" does (none:
// no change). The clause base and the flag are not read.
void PrepareInfinitiveConnector(CEngine* engine, int16_t connector, int16_t previousClauseEnd, int16_t flag);

// Word i becomes a linking 'c' word; with the flag, translated "a".
void SetLinkingA(CEngine* engine, int16_t i, int16_t flag);

}  // namespace en_es
