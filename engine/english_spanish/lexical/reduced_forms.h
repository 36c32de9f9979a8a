// Words the dictionary does not hold as written, read as regular variants of
// a dictionary word: possessives (boy's, boys', boys's), a final apostrophe,
// nouns in -ness, adverbs in -ly, -ise/-ize spellings and adjectives in
// -like. Each variant is reduced by a fixed rule to a candidate, the
// candidate is looked up and the token of the current word index is built
// from the entry found, with the Spanish derivation its rule asks for.
//
// The routines work on the engine's look-up fields: the current entry and
// look-up records, the reading mark (the letter of the last rule tried), the
// token class letter ('P', 'R' after a possessive rule), the alternative-
// entry index (entryNumber), the match length, the scan position and, in
// the enumeration mode, the best stripped count and the minimal extent.
// LookUpDictionaryAtPosition, StoreUnknownWord and the services they call
// are declared with the lexical phase.
#pragma once

#include <cstdint>

#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {

class CEngine;

// The enumeration mode of the word-information service.
inline constexpr int16_t kEnumerateReductions = 3;

// The next, longer reduction of word: *stripped (in/out) the characters the
// best reduction so far strips, minimalExtent 0 or the matched extent an
// entry must exceed. The word buffer receives the candidate accepted.
// Answers LookUpDictionaryAtPosition's result in the enumeration mode.
int16_t LookUpAtPosition(CEngine* engine, char* word, int16_t* stripped, int16_t minimalExtent);

}  // namespace en_es
