// The clause-analysis rules the Spanish transfer calls by the names it knows
// them by: the verb elements of a finished clause, compound tenses, the
// infinitive made of a predicate, the reflexive first-person pronoun, gerund
// nouns, a preposition left without its object and a noun enumeration after
// a dash.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Saves the words of the verb elements first..last (SaveClauseVerbWords);
// the verb-element pass then synthesizes them (SynthesizeSharedVerbGroups).
// The pass answers 0.
void SaveVerbElementWords(CEngine* engine, int16_t first, int16_t last);
int16_t RunVerbElementPass(CEngine* engine, int16_t first, int16_t last);

// Empties the auxiliary words of verb element k's compound tense (an empty
// item of paradigm 902) and gives the verb the auxiliary's form (*form);
// 1 when it did.
int16_t CollapseCompoundTense(CEngine* engine, int16_t k, int16_t* form, int16_t flags);
// 1 when word i is a gerund noun ('i' at 1107, or form 700 on its verb item).
int16_t IsGerundNoun(CEngine* engine, int16_t i);
// 'r' at 6 of word i and form 1 for its first item.
void MarkPronounReflexive(CEngine* engine, int16_t i);
// Element k's head becomes an infinitive; predicate number `predicate`
// leaves the list whose count *predicates holds (*out := k + 1).
void MakeElementInfinitive(CEngine* engine, int16_t k, int16_t predicate, int16_t* out, int16_t* predicates);
// The first core element from k (up to last) when it is a preposition left
// without its object: 'p' without 'b' at 7, '8' at 5 or '+' at 1221, and
// followed by one of "p,.:;cd" or an adverb of subclass 0xA8; else 0.
int16_t FindPrepositionElementAfter(CEngine* engine, int16_t k, int16_t last);
// Element k after a dash that follows a noun (element k-2), when the
// enumeration from k (comma or conjunction, noun or pronoun, ...) ends at
// last or at one of "-.!?:": 'p' at 1166 of k's head, *out := carried, 1.
// Else 0.
int16_t TakeDashApposition(CEngine* engine, int16_t k, int16_t last, int16_t* out, int16_t carried);

}  // namespace en_es
