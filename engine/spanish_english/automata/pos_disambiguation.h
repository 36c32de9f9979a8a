// Part-of-speech disambiguation of the lexical phase: the weighted passes
// that leave every word of the window with the readings of one class, the
// word-class rules of a settled word, the folding of particles into the next
// word, and the lattice resolution over the sentence slots.
//
// Positions are 1-based word-list positions, except in ResolveLatticeHomonyms
// (0-based sentence positions). Nothing is reported: a rule that does not
// apply changes nothing, and no operation leaves a word without a reading.
// The flags of CEngine used here: mixedClassesLeft, classRulesLocked (both
// cleared by ResolvePosFirstPass) and the training switch posTraining.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// One pass over every word of the list but the last: scores each word with
// readings of several classes and keeps or drops one class by the decision
// rules; then runs the word-class rules. The number of decisions made.
int16_t ResolvePosPass(CEngine* engine);
// The first resolution of a window: splits multi-word translation texts,
// then runs passes while they decide something (at most one pass more than
// the list has words).
void ResolvePosFirstPass(CEngine* engine);
// The second resolution, after the group automata: locks the word-class rules
// when no word is mixed any more, else up to three runs of passes with at
// most two verb-mark retries between them.
void ResolvePosSecondPass(CEngine* engine);
// Every translation text of the words but the last that holds blanks becomes
// one translation per word: fixed text (code 32000, form 0) for all but the
// last word, which keeps the code and form of the text.
void SplitMultiWordTranslations(CEngine* engine);

// The rule set of the word's class for a valid position whose word has
// readings of one class; any other position (callers pass -1) tidies the
// whole list and runs the rule set of every settled word. Nothing while
// classRulesLocked is set.
void ApplyWordClassRules(CEngine* engine, int16_t position);
// The same for a valid word-list position the caller knows to hold a word of
// one class (the passes).
void ApplySettledWordClassRules(CEngine* engine, int16_t position);

// Joins a particle of code position 3 'x' to the word after it.
void FoldParticleIntoNextWord(CEngine* engine);
// Removes readings of the sentence slots by fixed neighbour patterns.
void ResolveLatticeHomonyms(CEngine* engine);

}  // namespace es_en
