// Searches over the sentence's word records and the clause phrase list that
// the verb-group rules and the main pass share, and the predicate list of the
// clause. FindGroupStart and AddPredicate are declared in group_services.h.
#pragma once

#include <cstdint>

#include "engine/english_spanish/groups/group_services.h"

namespace en_es {

class CEngine;

// The first word after a run of adverbs from s (then comma-adverb pairs,
// then conjunction-adverb pairs); s when word s is no adverb.
int16_t SkipAdverbRun(CEngine* engine, int16_t s);
// Word w loses its verb reading and is pushed as a one-word group, unless
// nothing but the category '0' is left.
void PushNonVerbWord(CEngine* engine, int16_t w);
// Phrase-list entries: the free nominal element ending at word a after word
// b, and the head of a nominal chain ending at a; 0 when none.
int16_t FindFreeNominalElement(CEngine* engine, int16_t a, int16_t b);
int16_t FindNominalChainHead(CEngine* engine, int16_t a, int16_t b);
// The start word of the last phrase when it is a free nominal; 0 when not.
int16_t LastFreeNominalStart(CEngine* engine);
// The letter at logical position 5 of word i is one of "vzmh35".
bool IsSubtypeVzmh35(CEngine* engine, int16_t i);
// The code is a number-like word or a marked noun.
bool IsMarkedNominalCode(CEngine* engine, const char* code);

}  // namespace en_es
