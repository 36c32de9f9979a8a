// Quote pairs, the single-word look-up and length-prefixed copies.
//
// JoinQuotePairs runs in the lexical phase for every word of token kind 'Z'
// (quotation marks and brackets) at wordCount of the CWordList: it marks each
// mark opening ('(' at code position 1) or closing (')'), and folds a quoted or
// bracketed single word into that word. The toggles insideQuote,
// insideSingleQuote and insideBracket of the engine carry from word to word of
// a window. A punctuation word carries its mark as class letter (code position
// 0; quote characters carry '"') and the mark as written as the first
// character of its first translation. Engine text, code page 850.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Marks the quote or bracket at wordCount and folds a one-word enclosure.
void JoinQuotePairs(CEngine* engine);

// The lexical phase's quote-pair hook: does nothing, answers 0.
int16_t QuotePairHook();

// 1 when the dictionary, or the analysis of missing words, knows the word (as
// written, or lowered when it was capitalised). Leaves the engine's look-up
// records filled. The framework's known-word test (ITranslator slot 10).
int16_t LookUpSingleWord(CEngine* engine, const char* word);

// in (a length byte and up to 255 characters) becomes a C string in place; at
// most 255 characters of it go to out, which becomes length-prefixed in place.
void CopyPascalText(CEngine* engine, char* in, char* out);

}  // namespace es_en
