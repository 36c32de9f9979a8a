// Words missing from the dictionary, analysed by their endings. The word is
// read backwards through the ending trie (TREE file, engine/spanish_english/core/ending_tree.h);
// every ending found offers up to ten replacement endings (TREE2 records), and
// each accepted replacement turns the word into a candidate dictionary form
// (stem + replacement) that is looked up. Candidates come shortest cut ending
// first. A candidate the dictionary knows is built into a word by the token
// look-up, with the cut ending telling it which inflected form the word is.
//
// Engine fields used besides the look-up state of token_lookup.h: savedToken
// (the token as scanned), accentsPresent, analysedWordText (the stem of a
// candidate that opens a pending phrase). Engine text, code page 850. Nothing
// is reported; texts are cut at their buffer sizes.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Modes of AnalyzeUnknownWord: the key looked up and what counts as found.
inline constexpr int16_t kAnalyzeWithText = 0;    // candidate + window text; any entry
inline constexpr int16_t kAnalyzePhraseOnly = 1;  // the same; only an entry over several words
inline constexpr int16_t kAnalyzeWordOnly = 2;    // the candidate alone

// 1 when at least one candidate became a word (at wordCount), else 0. The
// commonest short function words are refused at once ("se" only when the token
// as scanned is not "SE"). A multi-word match returns at once and leaves
// matchLength non-zero for the caller.
int16_t AnalyzeUnknownWord(CEngine* engine, const char* word, int16_t mode);

// The single-word look-up service's form of the analysis. word (128 bytes)
// may lose a final "se"; *endingLength comes in as the cut-ending length to
// exceed and goes out as the last candidate's (2 after a "se" removal);
// minimumMatch is the least matchLength a look-up must reach (0: the candidate
// alone is the key); mode is the service's look-up type (3 builds the entry's
// word and the analysed form as two words). 1 on success.
int16_t StripEndingsAndLookUp(CEngine* engine, char* word, int16_t* endingLength, int16_t minimumMatch,
                              int16_t mode);

}  // namespace es_en
