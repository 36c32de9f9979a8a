// The expression splits of the per-token pass (the word rules are in
// word_rules.h).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// The last word of the expression at i split off when it belongs to what
// follows; the token at i needs going back into words; the split itself
// (flags 1: the first words may join the token before).
int16_t SplitExpressionTail(CEngine* engine, int16_t i);
int16_t NeedsMultiwordSplit(CEngine* engine, int16_t i);
// The adverb entry at i is a whole clause ("it is late") right after a verb
// or "that" (the object clause of that verb) or after a word that opens a
// clause or a phrase ("since", "before"): its subject and verb must stand as
// words.
int16_t IsObjectClausePhrase(CEngine* engine, int16_t i);
void SplitMultiwordEntry(CEngine* engine, int16_t i, int16_t flags);
// A word split off an expression that opens a phrase of at least three words
// with the words after it ("came in" before "order to": "in order to")
// becomes that phrase.
void JoinPhraseFrom(CEngine* engine, int16_t i);

}  // namespace en_es
