// The second phase of the lexical stage: the special-construction passes over
// the word list of one window, run by the translate driver after the word ids
// are given. The passes re-read the token count after every rule, so rules
// may remove or insert tokens. Rules of the later stages are called through
// the engine's special hooks.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Runs every pass of the phase over the engine's word list.
void RunSpecialConstructions(CEngine* engine);
// Abbreviation points, runs of points, ellipses, a point after an absent
// word, and the closing sentence mark of a window that has none.
void MergePunctuationRuns(CEngine* engine);
// A one-letter word with case letter 'L' among words in capitals gets 'C'.
void MarkSingleCapitals(CEngine* engine);
// Tells the host of token i when it is a word missing from the dictionary.
void ReportUnknownWord(CEngine* engine, int16_t i);
// The four per-word rules of the clause stage; 1 as soon as one has acted.
int16_t SkipWordHook(CEngine* engine);

// ---- Services the phase calls that other rules of the stage own -----------
// (quotes_brackets.h, lexical_rules.h, numbers_in_context.h).

int16_t StubPrsPreCheck(CEngine* engine);
// Splits the dictionary expression at the current word into its words.
void SplitMultiwordToken(CEngine* engine);

}  // namespace en_es
