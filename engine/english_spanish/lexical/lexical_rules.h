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
// Number token n of an age after "be" and a person ("I am twenty", "She is
// almost ten"), or with anyNoun any noun ("The house is ten years old"):
// the index of that "be", else 0.
int16_t FindAgeVerb(CEngine* engine, int16_t n, bool anyNoun = false);
// That "be" becomes "tener" ("Tengo veinte a\xA4os").
void MakeAgeVerb(CEngine* engine, int16_t k);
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

}  // namespace en_es
