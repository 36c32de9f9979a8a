// The lexical phase of one window: punctuation clean-up, the per-word rule
// chain, multi-word expressions, part-of-speech resolution and the group
// automata over the word list, then the sentence slots, and at the end every
// word left without a dictionary reading is reported to the host.
//
// Engine text, code page 850; word positions are 1-based word-list indexes until the
// sentence slots are built.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// The lexical phase; ends with the words moved into sentence, wordList null
// and wordCount = the number of sentence positions.
void RunLexicalPhase(CEngine* engine);
// The walk over the word list that joins abbreviation points, double points
// and ellipses, and appends a "." word when the window does not end with one
// of ".!?;:"; marks OutputWord record 0 with the class ".".
void NormalizeSentencePunctuation(CEngine* engine);
// A one-letter word with case mark 'L' between capitalised words (or first,
// before one; or after one and before a closing mark) gets the case mark 'C'.
void MarkSingleLetterCapitals(CEngine* engine);
// Sets reportedWord and, for a word of letters without a dictionary reading
// (longer than one character, not starting with one of "-*/\'"), hands its
// text to the host's PutSourceWord. reportedWord is null again afterwards.
void ReportSourceWord(CEngine* engine, CWord* word);

// Empty hooks of this engine.
void LexicalStartHook(CEngine* engine);
void LowerCaseWordHook(CEngine* engine);
// Called at the end of the lexical pass; answers 0.
int16_t LexicalEndHook(CEngine* engine);
int LexicalWordHook();                         // always 0
CEngine* EngineIdentityHook(CEngine* engine);  // engine unchanged
int ReturnFalseHook(CEngine* engine, char ch);  // always 0

// Called with the name of each step just before the phase runs it (per-word
// steps once per word, with wordCount on that word). Null (the default): no
// calls. For tracing and tests; one observer per process.
using LexicalStepObserver = void (*)(CEngine* engine, const char* step);
void SetLexicalStepObserver(LexicalStepObserver observer);

// --- Steps whose rules live with their own modules --------------------------------

void RecognizeProperNameAt(CEngine* engine);    // may set wordCount to 0: restart
int16_t NumberRulesHook(CEngine* engine);       // non-zero: skip the numeral steps
void ApplyNumberRulesAtWord(CEngine* engine);
void RecognizePhraseAtWord(CEngine* engine);

// "al", "del" at p: p keeps the preposition (all of the span but its last
// character); a new article word at p+1 (empty text, translation "@") takes
// the last character.
void SplitContractedArticle(CEngine* engine, int16_t p);

}  // namespace es_en
