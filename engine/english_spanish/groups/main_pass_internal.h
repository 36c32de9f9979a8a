// Shared parts of the main pass: the dispatch of one word and the clause close.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Pushes word w's own code as a one-word group.
void PushWordGroup(CEngine* engine, int16_t w);
// Runs the action of word w's category letter; w may move.
void DispatchWord(CEngine* engine, int16_t& w);
// Closes the clause that ends at word last (from the clause opening when
// `open`); answers the clause's last word as the rule set left it.
int16_t CloseClause(CEngine* engine, int16_t last, bool open);
// A possessive with a pronoun reading ("her") before no noun group becomes
// the personal pronoun; before one it keeps only its possessive reading.
void ChoosePossessiveOrPronoun(CEngine* engine, int16_t w);
// "this" before no noun group becomes the demonstrative pronoun "esto"
// (before the pre-pass reads a verb after it as nominalised); false when it
// stays a determiner.
bool ChooseDemonstrativePronoun(CEngine* engine, int16_t w);
// The head word of the last predicate's group; 0 when there is none.
int16_t LastPredicateHead(CEngine* engine);

}  // namespace en_es
