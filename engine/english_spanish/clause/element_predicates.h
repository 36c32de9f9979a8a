// Small tests and steps on clause elements and analysis levels that the
// clause rule set, the variant code and the transfer share, and the search
// for a level's introducer (level_introducers.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// k becomes k + 1; letter gets position 1 of the new element's word.
void AdvanceElement(CEngine* engine, int16_t* k, char* letter);
// 1 when a new segment begins at element k.
int16_t IsElementBreak(CEngine* engine, int16_t k);
// FindLevelIntroducer run with currentLevel set to level.
void FindIntroducerAtLevel(CEngine* engine, int16_t from, int16_t floor, int16_t* out, char mode,
                           const char* analysis, int16_t verbElement, int16_t predicate, int16_t level);
// 1 when an element first..last has ',' or 'c' at 1.
int16_t HasCommaOrConjunctionIn(CEngine* engine, int16_t first, int16_t last);
int16_t IsElementVerbal(CEngine* engine, int16_t k);
// 1 when the current level's predicate goes on past element k.
int16_t ContinuesLevelPredicate(CEngine* engine, int16_t k);
// Element k becomes the connector that opens the next level; *out = k.
void OpenConnectorLevel(CEngine* engine, int16_t k, int16_t* out);

// Subject tests of element k against a verb code (1536 positions).
bool IsVerbFormPz9(CEngine* engine, const char* code);
bool AgreesAsSubject(CEngine* engine, int16_t k, const char* code);
bool AgreesAsSubjectStrictly(CEngine* engine, int16_t k, const char* code);
// The element before a, past one determiner; 0 when a is 1.
int16_t PrecedingElement(CEngine* engine, int16_t a);
// Element k (0xEF at 9) reaches the copula of the predicate after the
// nested group of predicate p.
bool IsLinkedToNextPredicate(CEngine* engine, int16_t k, int16_t p);
// The verb of element v reads "h" (the existential); element k + 1 becomes
// its pronoun.
void TranslateAsExistential(CEngine* engine, int16_t k, int16_t v);

// "a que", "que" or "de que" for the letter (mode 1: element k's word's
// letter at 1125): with flag the fixed text of element k's word, else mode 0
// stores the letter at 1125 and mode 1 puts the text before the element.
// *found (may be null) is 1 when the letter names a connector.
void ChooseQueConnector(CEngine* engine, int16_t flag, int16_t k, char letter, int32_t* found, int32_t mode);

// The existential "there" of element k before the verb element v.
void TranslateExistentialThere(CEngine* engine, int16_t k, int16_t v);
// *out = the subject after "there" at element k, or k.
void PickSubjectAfterThere(CEngine* engine, int16_t k, int16_t* out);
// The current level's introducer: the element after its verb element (past
// a determiner), or 0; *out gets the element after the verb element.
void SetIntroducerAfterVerb(CEngine* engine, int16_t* out);
void SetIntroducerAfter(CEngine* engine, int16_t k);

}  // namespace en_es
