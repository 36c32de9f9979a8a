// Negative words, and the test for a negated clause with a clean tail.
// Positions are 0-based sentence positions; k is a clause level.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// The rules themselves; the global entry points of the same names (declared
// below) forward to them from relative_clauses.cpp, an object the module
// always links.
namespace clause_rules {
int16_t IsNegativeWordAt(CEngine* engine, int16_t pos);
int16_t WordIsNegative(CEngine* engine, CWord* word);
int16_t CheckClauseTail(CEngine* engine, int16_t k);
// 0 nothing, 1 a subordinator phrase, 2 the "long time" adverb phrase.
int16_t TranslateTemporalConjunctions(CEngine* engine, int16_t k);
}  // namespace clause_rules

// 1 when the word at pos is negative (pronouns, adverbs and prepositions by
// the word there, adjectives and determiners by the slot's first alternative).
int16_t IsNegativeWordAt(CEngine* engine, int16_t pos);
// The same rule on one word.
int16_t WordIsNegative(CEngine* engine, CWord* word);
// 1 when level k is negated and its tail after the predicate holds no
// insertion, relative word or subordinator; else 0.
int16_t CheckClauseTail(CEngine* engine, int16_t k);
// Folds a temporal phrase before level k's opener into it: 0 none, 1 a
// subordinator phrase, 2 the "long time" adverb phrase (the sweep ends).
int16_t TranslateTemporalConjunctions(CEngine* engine, int16_t k);
// 1 when level 1 opens with an 'a' subordinator and its verb forms a tense
// pair with the main clause's (only level 1 is accepted).
int16_t MatchSubClauseTenseSequence(CEngine* engine, int16_t k);
// Narrows the sub-clause verb of level k and the main verb to the forms of
// their pair; marks the nesting depth at the level's end (letter 411).
void NarrowSubClauseTenseSequence(CEngine* engine, int16_t k);
// Level 1 in mode 'A': the determiner of the noun that leads the level keeps
// or removes the sub-clause verb's forms 16, 32 and 64.
void ChooseSubClauseVerbForm(CEngine* engine, int16_t k, char mode);

}  // namespace es_en
