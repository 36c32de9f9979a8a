// Rules and token-list operations of the lexical stage that other rules call
// by name: "no" as the negation or as "No." (number), the hand-over of
// hyphen and slash words, number + unit + adjective (five feet long), token
// ranges joined into one, a text looked up into a token, parenthesis depths
// and list labels, the Spanish of decades, and two variant operations.
//
// Word indexes are 1-based positions of the engine's word list; code
// positions are 1-based.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {

class CEngine;
class CToken;

// The current piece "No", "NO" or "no": 1 when settled as the negation, the
// found flag of "no." for the abbreviation, else 0.
int16_t AnalyseNoToken(CEngine* engine);
// Hyphen and slash words; 1 when a compound analysis settled the token.
int16_t DispatchCompoundToken(CEngine* engine);
// Number i-2, unit noun i-1 and adjective i (0: the current word) joined into
// one token; 1 when joined.
int16_t ApplyNumberNounRules(CEngine* engine, int16_t i);
// Texts, source texts and spans of tokens first..last into target; nothing
// unless 0 < first < last <= count. No token is removed.
void JoinTokenRange(CEngine* engine, int16_t first, int16_t last, int16_t target);
// The text looked up into token i (a phrase when the flag is set and it
// matched one); answers token i.
CToken* InsertLookedUpToken(CEngine* engine, const char* text, int16_t i, int16_t phrase);
// Depth digits at code position 1075 of every bracket, and one-letter list
// labels before an unmatched ')'.
void MarkParenthesisDepth(CEngine* engine);
// The decade (digits without their s) into the record: code, variants and
// translation.
void TranslateYearWord(CEngine* engine, const char* digits, DictEntryRecord* record, int16_t plainPlural);
// Every variant form of token i mapped by the form type (4: types 0 and 3).
void MatchTokenHomonyms(CEngine* engine, int16_t i, int16_t type);
// With keep 0, the readings of token i with special verb forms are dropped
// unless all would go; 1 when some were dropped.
int16_t DropSpecialVerbFormHomonyms(CEngine* engine, int16_t i, int16_t keep);

// ---- Services of later stages (the special constructions own the number ---
// ---- rules; lexical_stand_ins.cpp holds the defaults the lexical tests run) -
// The number of token i: value and kind letter; 1 for a kind '0'..'5'.
int16_t GetTokenNumber(CEngine* engine, int16_t i, int32_t* value, char* kind);
// Token i rendered as the Spanish numeral of value in the kind ('1' to '4');
// the special constructions own it.
void TranslateCardinal(CEngine* engine, int16_t i, int32_t value, char kind);
// Comparisons before a number; non-zero when the list changed, with the index
// of the word before the number left in *index.
int16_t ApplyQuantityComparison(CEngine* engine, int16_t* index);
// Code position 1 't' and position 4 'e'.
int16_t IsSingularDeterminer(CEngine* engine, const char* code);
// The Spanish preposition of word i (text holds 1025); its value + 1, or 0.
int16_t ChooseSpanishPreposition(CEngine* engine, int16_t i, char* text, char column, int16_t governed,
                                 int16_t mode);
// Letter 6 of word i's long noun block.
int16_t HasBlockClassLetter(CEngine* engine, int16_t i, char letter, int16_t mode);
void SetWordBlockClassLetter(CEngine* engine, int16_t i, char letter, int16_t mode);
// The whole text matches an alternative of the pattern ('9' a digit, 'h'
// digits, 'a' a letter, 'A' letters, '|' between alternatives).
int16_t MatchTextPattern(CEngine* engine, const char* pattern, const char* text);
// The form a count imposes on what follows: base + 1 for 1, else base + 2.
int16_t NumberFormFor(int32_t value, int16_t base);

}  // namespace en_es
