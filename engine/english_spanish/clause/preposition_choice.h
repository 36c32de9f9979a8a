// The Spanish prepositions of English time and place phrases, chosen by the
// kind of noun that follows rather than by a governing word: a constant table
// of (English class letter, semantic letter of the noun at 1210, context
// bits) and the two operations that apply it, one to a preposition element
// of a clause, one to a preposition word met during the main pass.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/preposition_choice_row.h"

namespace en_es {

class CEngine;

// Context bits of the choice.
inline constexpr uint32_t kTimeSetA = 0x1;            // the noun's letter is a time letter of set A
inline constexpr uint32_t kTimeDeterminedSetA = 0x2;  // 0x1 with 0x1000
inline constexpr uint32_t kTimeAdjacent = 0x4;        // the noun follows right after the element before
inline constexpr uint32_t kTimeAdjectiveQ = 0x8;
inline constexpr uint32_t kTimeBareArticle = 0x10;
inline constexpr uint32_t kTimeSingular = 0x20;  // 'e' at 4
inline constexpr uint32_t kTimePlural = 0x40;    // 'm' at 4
inline constexpr uint32_t kTimeNounPair = 0x80;
inline constexpr uint32_t kTimePairMarked = 0x100;  // 'T' at 1194 / 1243
inline constexpr uint32_t kTimeArticle = 0x200;     // an article follows the element before
inline constexpr uint32_t kTimeSingularArticle = 0x400;
inline constexpr uint32_t kTimeQuantifier = 0x800;  // a quantifier follows the element before
inline constexpr uint32_t kTimeDetermined = 0x1000;

// The context letter that matches every semantic letter.
inline constexpr unsigned char kAnyContext = 0xFF;

inline constexpr int kPrepositionChoiceRows = 86;  // 85 and the end row
extern const PrepositionChoice g_prepositionChoices[kPrepositionChoiceRows];

// a, o, u, i, y, e in both cases and the accented vowels of code page 850.
bool IsEnglishVowel(CEngine* engine, unsigned char c);

// Translates preposition element a before the time or place noun of element
// b; non-zero when it set a translation.
int16_t ChooseElementTimePreposition(CEngine* engine, int16_t a, int16_t b);
// The time or place phrase at word *p during the main pass; may move words
// and change *p and the group stack. 1 when it handled the phrase.
int16_t ChooseTimePlacePreposition(CEngine* engine, int16_t* p);

bool IsTimeNounElement(CEngine* engine, int16_t k);
bool HasDeterminerBeforeNoun(CEngine* engine, int16_t b);
bool HasAdjectiveQBeforeNoun(CEngine* engine, int16_t b);
bool IsTimeNounPair(CEngine* engine, int16_t b);
bool HasAdjectiveTOrQuantifierBeforeNoun(CEngine* engine, int16_t b);

// The first row for the class letter whose context letter matches (or is
// any) with all its bits among `bits`, or whose context is '0' with no bits.
bool FindPrepositionChoice(CEngine* engine, unsigned char classLetter, unsigned char context, uint32_t bits,
                           const PrepositionChoice** row);

}  // namespace en_es
