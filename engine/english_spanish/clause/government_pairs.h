// Government pairs: the two-letter slots of a word's grammar code that name,
// for an English preposition class letter, the Spanish preposition this word
// requires, and the table of the Spanish prepositions those letters stand for.
//
// A pair is (English letter at p, Spanish letter at p + 1). Pairs come in
// eight sets of ten; each set lives in the long block of one class of the code
// and is listed by code positions as they fall in a code whose first class
// owns that block (the long blocks begin after position 30). A pair whose
// English letter is '0' or a blank is empty. The lexical stage's compound
// rules, the transfer and the dictionary sources all use this one layout.
//
// Codes are 1536 positions of engine text (code page 850); a null code is
// "no code" and gives no pair. Nothing here fails loudly.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"

namespace en_es {

class CEngine;

inline constexpr int kPairsPerSet = 10;

struct GovernmentPairSet {
  char set;                         // 't', 'i', 's', 'p' (verb), 'a', 'd', 'n', 'f'
  char block;                       // the class whose long block holds it
  int16_t positions[kPairsPerSet];  // of the English letters
};
inline constexpr GovernmentPairSet kGovernmentPairSets[] = {
    {'t', 'v', {32, 41, 43, 45, 47, 49, 51, 53, 55, 57}}, {'i', 'v', {34, 59, 61, 63, 65, 67, 69, 71, 73, 75}},
    {'s', 'v', {36, 77, 79, 81, 83, 85, 87, 89, 91, 93}}, {'p', 'v', {38, 95, 97, 99, 101, 103, 105, 107, 109, 111}},
    {'a', 'a', {32, 41, 43, 45, 47, 49, 51, 53, 55, 57}}, {'d', 'd', {32, 41, 43, 45, 47, 49, 51, 53, 55, 57}},
    {'n', 'n', {32, 41, 43, 45, 47, 49, 51, 53, 55, 57}}, {'f', 'n', {34, 37, 39, 59, 61, 63, 65, 67, 69, 71}},
};
static_assert(sizeof kGovernmentPairSets / sizeof kGovernmentPairSets[0] == 8);

// The set of that letter, or null.
const GovernmentPairSet* FindGovernmentPairSet(char set);

struct GovernmentPair {
  unsigned char english = '0';  // the letter found; '0' when none matched
  unsigned char spanish = '0';
};

// One row of g_spanishPrepositions: an empty text drops the preposition; the
// end row has no text.
struct SpanishPreposition {
  unsigned char letter;
  int16_t value;
  const char* text;
};
inline constexpr int kSpanishPrepositionRows = 48;  // 46 letters, "continue", the end row
inline constexpr int kSpanishPrepositionSearchMax = 49;
extern const SpanishPreposition g_spanishPrepositions[kSpanishPrepositionRows];

// The row of a Spanish preposition letter, or null (letter 0 finds nothing).
const SpanishPreposition* FindSpanishPreposition(unsigned char letter);

// The long block that holds the set in this code (positions counted from 31),
// or null when the code has none. A 'd' code with 'p' at 1196 holds the verb
// sets in its adverb block.
char* GetGovernmentSetBlock(CEngine* engine, char* code, char set);

// The English preposition class letter of a preposition code: '=' for
// category '=', else position 5 ('l' with 'u' at 6 is 'g'; 's' without 'k'
// at 7 is '0'); '0' without a code.
unsigned char GetPrepositionClassLetter(const char* code);

// The pair of the governor code for English letter c, from the list its
// category and usage choose; ('0', '0') without a code; with c = 0 a verb code
// gives (0, its letter at logical position 9). A letter found in no pair gives
// '0' with the Spanish letter of the last pair read.
GovernmentPair FindGovernmentPair(CEngine* engine, const char* code, unsigned char c);
// The complement's 'f' set for letter c: for category 'n' or subclass 0xA1.
GovernmentPair FindComplementPair(CEngine* engine, unsigned char c, const char* complementCode);
// The set of the code holds English letter c.
bool HasGovernmentLetter(CEngine* engine, unsigned char c, const char* code, char set);
// 1 when the preposition code ('p' or '=' with a class letter) is governed by
// the governor code: by one of the given sets (in order), or, with none, by
// its pair list.
int16_t GovernsPreposition(CEngine* engine, const char* prepositionCode, const char* governorCode,
                           const char* pairSets);

// Both letters of every pair of the set become '0'; set 'e' clears every set.
// 1 when the code has the set's block (set 'e': when any set was cleared).
int16_t ClearGovernmentPairs(CEngine* engine, char* code, char set);
int16_t ClearWordGovernmentPairs(CEngine* engine, int16_t i, char set);

// The Spanish preposition of a preposition letter; 1 with text (1025 bytes)
// and value, else 0 with an empty text.
int GetSpanishPreposition(CEngine* engine, char letter, int16_t* value, char* text);
// Copies the government pairs of one set of a code into a set of another.
int CopyGovernmentPairs(CEngine* engine, const char* source, char* target, char sourceSet, char targetSet);

}  // namespace en_es
