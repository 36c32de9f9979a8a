// A clause that would be left without a verb: a word that may be a noun or
// a verb, right after a noun it agrees with, is the clause's verb when no
// other word of the clause can be ("The man works.", "The boys play.").
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/engine.h"

namespace en_es {

// Word w may be the verb of noun n (w's verb form agrees with n in number:
// an -s form after a singular noun, a base form after a plural one, a past
// form after either), no predicate of w's clause lies before w and no word
// after w up to the clause end may be a verb. A comma or conjunction
// followed by a noun phrase and a word that may be a verb opens a clause of
// its own ("The man works and the woman sleeps.").
bool IsVerbOfVerblessClause(CEngine* engine, int16_t n, int16_t w);

// Word w follows "and" or "or" after the verb of a noun or a pronoun of the
// third person ("The man sleeps and works.", "He sleeps and works."): it is a
// second verb of that subject when it agrees with it and no word after it in
// the clause may be a verb.
bool IsJoinedVerbOfSubject(CEngine* engine, int16_t w);

// Word w, right after the -ing word g, is the verb of g read as a noun ("The
// meeting starts at ten."): w agrees with a singular noun, no predicate of the
// clause lies before g and no word after w in the clause may be a verb.
bool IsVerbAfterIngNoun(CEngine* engine, int16_t g, int16_t w);

// Word w, a base form that opens its clause, is the clause's verb, an
// imperative ("Wait for me.", "Come with me."): its pronoun object, an
// adverb, a preposition with a pronoun, or "and"/"or" with a second base
// form follows it ("Come and see."), no word after it in the clause may be
// a verb, and the sentence ends with a period or an exclamation mark, which
// a heading lacks.
bool IsImperativeOpening(CEngine* engine, int16_t w);

}  // namespace en_es
