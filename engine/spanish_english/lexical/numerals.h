// Numerals, quantities and ordinal numbers of the lexical phase: the range
// and group rules that join numbers ("de 5 a 10", "treinta y dos", "dos o
// tres"), the per-word rules at the cursor ("y medio", "N veces", ages,
// abbreviation and title points), and the English ordinals ("1st", "22nd").
//
// Conventions: positions are 1-based word-list indexes (the rules run while
// the word list exists); a rule that joins words deletes the absorbed ones
// and moves the cursor it is given back by the number of words it removed
// before it. Engine text, code page 850. A pattern that does not fit changes
// nothing; nothing is reported.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// --- At the cursor wordCount, step h of the per-word chain -------------------------

// Drops the readings marked 0xFD, then ApplyNumeralRangeRules and
// JoinNumeralGroup at wordCount (which they may move). Declared also in
// lexical_phase.h, where the chain calls it.
void NumeralStep(CEngine* engine);

// A leading number before a lower-case word, and ranges "de N noun a M",
// "de los N a los M noun", "N y M" written numerals; *p may move.
void ApplyNumeralRangeRules(CEngine* engine, int16_t* p);
// Joins numerals: adjacent numeral words, enumerated or alternative numbers
// ("dos o tres"), a number in brackets, the range "de N a M" ("from N to
// M"), a closing quote after a number. 1 when a group was joined by the
// enumeration or bracket rules (the cursor then moved back), else 0.
int16_t JoinNumeralGroup(CEngine* engine, int16_t* p);

// The same two under the names the date and group rules use.
inline void NumeralRangeRules(CEngine* engine, int16_t* p) { ApplyNumeralRangeRules(engine, p); }
inline int16_t NumeralJoinRules(CEngine* engine, int16_t* p) { return JoinNumeralGroup(engine, p); }

// --- Quantities at the cursor (steps of ApplyNumberRulesAtWord) -----------------------

// "dos kilos y medio": "y medio" becomes one word "and a half" after the noun;
// "la hora y cuarto": "and a quarter" on the hour noun. *p may move back.
void TranslateHalfAndQuarter(CEngine* engine, int16_t* p);
// "dos veces m\xA0s" ("twice as"), "tres veces m\xA0s" ("three times as"): a
// count and "veces" before an adverb, adjective or participle become one
// adverb word. *p moves back by one when it applies.
void TranslateTimesPhrase(CEngine* engine, int16_t* p);
// "adonde" at p becomes the two words "a" and "donde" (spans 1 and 5).
void SplitAdonde(CEngine* engine, int16_t p);

// --- Ages and ordinals -----------------------------------------------------------------

// "un ni\xA4o de 5 a\xA4os" (the adjective "5-year-old" before the noun), "Juan,
// de 30", "los mayores de 18 a\xA4os" ("person older"), "un hombre mayor de 30
// a\xA4os" ("older"). *p may move.
void TranslateAgePhrase(CEngine* engine, int16_t* p);
// The age adjective for the noun at nounPos from the numeral (or "a\xA4os") at
// *p, which moves to the adjective.
void BuildAgeAdjective(CEngine* engine, int16_t nounPos, int16_t* p);

// 1 when text (at most 40 characters are read) is an ordinal number in
// digits or roman letters with a Spanish ordinal ending ("1\xA7", "2\xA6",
// "3ros", "2-do", "II\xA7"); the current token record (entryRecords[0]) then
// holds the English ordinal ("1st") as an adjective. 0 and the record
// untouched otherwise.
int16_t RecognizeOrdinalNumeral(CEngine* engine, const char* text);
// The English suffix ("st", "nd", "rd", "th") after the last translation of
// the first reading, for a number in digits (tokenClass 'H') or a roman
// numeral (numeral code 4 'R'); other words are left alone.
void AddOrdinalSuffix(CEngine* engine, int16_t pos);
inline void AddOrdinalSuffixAt(CEngine* engine, int16_t pos) { AddOrdinalSuffix(engine, pos); }
// The suffix for the number's tens and units digits.
const char* OrdinalSuffixFor(char tens, char units);

}  // namespace es_en
