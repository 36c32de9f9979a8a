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
// The head word of the last predicate's group; 0 when there is none.
int16_t LastPredicateHead(CEngine* engine);

}  // namespace en_es
