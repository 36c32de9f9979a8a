// The rules of later stages that the lexical stage reaches through
// core/later_rules.h and that the tests over the lexical stage stand in for
// (lexical_stand_ins.cpp: weak defaults, which the real rule replaces where a
// test links its stage). Each is declared beside its definition as well.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/numbers_in_context.h"  // SplitVerbalToken

namespace en_es {

class CEngine;

// Builds the Spanish of token i for a known prefix; false when not handled.
bool TranslatePrefixedWord(CEngine* engine, const char* prefix, int16_t i);
// The Spanish preposition between a governing word and its complement;
// non-zero with text and value written when one was chosen.
int TranslateGovernedPreposition(CEngine* engine, char* outText, int16_t* outValue, const char* translation,
                                 const char* prepositionCode, const char* governorCode,
                                 const char* complementCode, int mode);
// The forms of token i's noun and adjective variants set for the letters.
void SetVariantAgreement(CEngine* engine, int16_t i, char number, char gender, int a, int b, int c);
// The Spanish preposition of a preposition letter; 1 with text (1025 bytes)
// and value, else 0 with an empty text.
int GetSpanishPreposition(CEngine* engine, char letter, int16_t* value, char* text);
// Letter 6 of the code's long noun block (flags 1) or adjective block
// (flags 2).
void SetBlockClassLetter(CEngine* engine, char* code, unsigned char c, int16_t flags);
// Copies the government pairs of one set of a code into a set of another.
int CopyGovernmentPairs(CEngine* engine, const char* source, char* target, char sourceSet, char targetSet);
// Checks the words of a gapped dictionary expression (the engine's look-up
// record) against the word list from the current word on and rebuilds the
// list for it; 1 when accepted. parts: the expression's phrase word slots.
int16_t MatchGappedExpression(CEngine* engine, PhraseWordSlot* parts, int16_t count, int16_t unused);

// The number of token i: value and kind letter; 1 for a kind '0'..'5'.
int16_t GetTokenNumber(CEngine* engine, int16_t i, int32_t* value, char* kind);
// Token i rendered as the Spanish numeral of value in the kind ('1' to '4').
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
// The abbreviation, ordinal and group-type rules of the constructions and the
// group stage.
int16_t LookUpAbbreviation(CEngine* engine, const char* word, DictEntryRecord* record);
int16_t ParseOrdinalNumber(CEngine* engine, const char* text);
int IsGroupOfType(CEngine* engine, int type, int kind, int16_t first, int16_t last, int flags);

// The post-lexical pass's rules of the constructions and the group stage.
bool IsAdverbLike(CEngine* engine, int16_t a, int16_t b);
int16_t IsPhraseBoundaryAfter(CEngine* engine, int16_t i);
int16_t ApplyTokenRules(CEngine* engine);

int DeriveMenteAdverb(CEngine* engine, int16_t i, int kind);
int16_t AnalyseDecadeNumber(CEngine* engine, char* text);

}  // namespace en_es
