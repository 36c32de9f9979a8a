// The multi-word entry check: does the phrase word that the token look-up has
// just built from a multi-word dictionary entry match the written words? The
// look-up's phrase buffer (phraseWords, one entry per word of the matched text)
// and the entry's part descriptors (code positions 360..376) name the
// inflected words of the phrase; each must be written in a form of its
// paradigm, and a noun part and its adjective parts must agree.
//
// Phrase buffer entries, as the look-up leaves them: the dictionary's word
// (secondText, else text), the word as written when it differs from it, and
// the mark (non-zero while the entry is in use). Engine text, code page 850.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Position flag: pos is a sentence position (the phrase insertion after the
// lexical phase), not a word-list index.
inline constexpr uint16_t kSentenceFormFlag = 0x8000;

// 1 when the phrase word at pos stands (its form written into its readings), 0
// when it is refused (the word stays; the caller takes it back). endingHint is
// the ending split off the token, lookupText the token and the window text
// after it.
int16_t CheckPhraseEntry(CEngine* engine, int16_t pos, const char* endingHint, const char* lookupText);

}  // namespace es_en
