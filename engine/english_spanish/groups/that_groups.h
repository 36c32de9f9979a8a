// The readings of the word "that" (category 0xAF) that the builder and the
// clause rules share. BuildThatGroup is declared in group_services.h.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Word i becomes a demonstrative pronoun with the translation (paradigm,
// form, text); pushed as a one-word group unless *noPush is set (a null
// noPush pushes).
void MakeDemonstrativePronoun(CEngine* engine, int16_t paradigm, int16_t form, const char* text, int16_t i,
                              int16_t* noPush);
// "aquel" before a noun group, else the pronoun "est" (form 5).
void MakeThatPronoun(CEngine* engine, int16_t i);
// The determiner "aquel".
void MakeAquelQuantifier(CEngine* engine, int16_t i);
// Word i becomes the connector 'j' 'j', and so does a second "that" 3 to 20
// words on after a comma or conjunction and not before a verb.
void MakeThatConnector(CEngine* engine, int16_t i);
// A noun group or a clause element starts after "that".
bool IsThatFollowedByGroupStart(CEngine* engine, int16_t w);
// No clause follows "that" within four words.
bool NoClauseAfterThat(CEngine* engine, int16_t w);
// A gerund marked '?' at 1245 chooses complement kind 1.
bool MarkQuestionGerund(CEngine* engine, int16_t i);
// Marks the subject pronoun of a clause a wh-word or "that" governs.
bool FindWhPronounClause(CEngine* engine, int16_t w, int16_t clauseBase);

}  // namespace en_es
