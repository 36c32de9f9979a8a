// Hyphenated English words: the special forms tried before the compound
// analysis (leading and trailing hyphens, words written joined or spaced,
// -based/-related/-wide/-only and off-/post- words, negation compounds with
// "sin", keyboard and symbol words), the compound analysis of two or three
// parts, and the helpers the three share.
//
// Every routine works on the engine's lexical state: the current token text,
// the current word index (the last token during the lexical phase), the case
// letter, the token class letter and the compound flag word. Results go into
// the word list with AddWordFromLookup; the part look-ups of word_analysis.h
// use the token at the current word index as their work place.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;

// Texts of words and parts: at most 127 characters.
inline constexpr int kHyphenTextMax = 127;

// ---- Special forms
// ----------------------------------------------------------------- 1 when it
// took the word (outcome 1: tokens put, 0: the analysis failed); 0 when every
// inner-hyphen try failed.
int AnalyseHyphenForms(CEngine* engine, const char* word, int* outcome);
// "no-", "without-", "free of-", "free-of-", "with-out-" + noun, or noun +
// "-free": one adjective token with "sin".
bool TranslateNegationCompound(CEngine* engine, const char* word);
// Ctrl-C, Alt-F4, a-b=c: one untranslated token of the current token text.
bool TranslateKeyOrSymbolWord(CEngine* engine, const char* word);
// The verb items of the translation become fixed text (nothing when enable
// is 0).
void FixVerbItemsAsText(CEngine* engine, DictEntryRecord* entry, int16_t enable);
// noun-based, noun-related, x-wide, noun-only.
bool TranslateSpecialSuffixWord(CEngine* engine, const char* word);
// off-x, post-YEAR.
bool TranslateSpecialPrefixWord(CEngine* engine, const char* word);

// ---- Compound analysis
// --------------------------------------------------------------- Results of
// AnalyseHyphenCompound.
inline constexpr int kCompoundSplit = 0;        // split with hyphen tokens
inline constexpr int kCompoundBuilt = 1;        // the entry holds the compound
inline constexpr int kCompoundSplitBare = 2;    // split without hyphen tokens
inline constexpr int kCompoundKeepWhole = 3;    // one untranslated token
inline constexpr int kCompoundSplitDollar = 6;  // split, "$" read apart
inline constexpr int kCompoundKnownMiddle = 8;  // three parts, middle known

int AnalyseHyphenCompound(CEngine* engine, const char* word, DictEntryRecord* entry);

// ---- Shared helpers
// -------------------------------------------------------------------- Writes
// text over the code from position 1, blank-padded to n positions.
void WriteCodeTemplate(char* code, const char* text, int n);
// The engine's working code with the template over its first n positions.
void SetWorkingCodeTemplate(CEngine* engine, char* code, const char* text, int n);
// A hyphen token ("-", code "-00000000 ... -") at index i with end position
// end; 0 when it could not be put.
int16_t PutHyphenToken(CEngine* engine, int16_t i, int16_t end);
// The category letter (code position 1) of token i, 0 when there is none.
char TokenCategory(CEngine* engine, int16_t i);
int16_t TokenEndPosition(CEngine* engine, int16_t i);
// The current token text as written (the first source-word text) when it is
// the same word, else the current token text.
const char* WrittenTokenText(CEngine* engine);
// An 'L' case letter becomes '1' at the start of a sentence.
void MarkSentenceCapital(CEngine* engine);

}  // namespace en_es
