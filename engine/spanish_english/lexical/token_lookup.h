// Token look-up into a word: the word at the engine's word cursor built from
// the dictionary look-up the caller has just made, checked against the written
// token and reconciled with the word an earlier variant of the same token left
// at the cursor.
//
// Engine state (CEngine, engine/spanish_english/core/engine.h) used by the look-up Parts, by
// the names of this engine's context:
//   wordCount        the word cursor (1-based CWordList index)
//   entryRecords[0]  the single-word answer of the last look-up
//   lookupRecord     its multi-word answer; matchLength the matched text length
//                    beyond the token (0: a single word)
//   phraseWords, phraseWordCount   the look-up's phrase buffer
//   matchCount       words matched by the last look-up (0: nothing)
//   lookupAlt, lookupStart         the look-up's entry cursor and its saved copy
//   lookupFlag       set by the look-up when a multi-word entry is pending
//   tokenText, tokenCaseMark, scanPos, window, accentsPresent
//   lookupScratch    the paradigm of the last identified class (0: none)
// Engine text, code page 850. Nothing is reported: a dictionary answer that
// does not fit the token answers 0 and leaves the words as before (the
// placeholder of the token stays).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// LookUpTokenWord with a zeroed 256-byte work text.
int16_t CreateTokenWord(CEngine* engine, const char* lookupText, const char* endingHint, int16_t noRetry,
                        int16_t keepEndingCodes);

// Builds the word of the token at wordCount + 1 and folds it into the word at
// the cursor. 1: a word stands at wordCount; 0: the word of this call is gone
// and wordCount is as before (a placeholder made for the token stays).
//   lookupText: the token and, after a blank, the window text behind it.
//   endingHint: the ending a caller split off the token (12 characters count).
//   noRetry: a refused phrase is not looked up again with a shorter text.
//   keepEndingCodes: the identified readings keep the ending length at code
//     position 2 and '*' at 434 (the analysis of missing words).
//   workText: 256 bytes; when it holds a blank its first word replaces the
//     token in the retry look-up.
int16_t LookUpTokenWord(CEngine* engine, const char* lookupText, const char* endingHint, int16_t noRetry,
                        int16_t keepEndingCodes, char* workText);

}  // namespace es_en
