// Word-code predicates, block class letters, the letter search over nearby
// words, animacy, clause-element access, linked words, word-range reversal
// and the predicate state around a trial analysis.
//
// Word indexes are 1-based; an invalid index gives false, 0 or '0' and no
// write. Operations that read the code through GetWordCode work on the
// lexical stage's tokens while the token list exists; the others read the
// word records. Element access reads the clause element list, or the group
// stack while the element list is empty.
//
// Declared in the earlier stages that call them: GetCodeLetter
// (core/grammar_codes.h), GetElementStart (core/word_class.h),
// IsSingularDeterminer, HasBlockClassLetter and SetWordBlockClassLetter
// (lexical/lexical_rules.h).
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {

class CEngine;

// ---- Word predicates (1 true, 0 false) -------------------------------------------------
int16_t IsPreModifier(CEngine* engine, int16_t i);
int16_t IsPreModifierOrPreposition(CEngine* engine, int16_t i);
int16_t GovernsNextPrepositionAsAdjective(CEngine* engine, int16_t i);
int16_t IsAdjectiveOrSubclass9(CEngine* engine, int16_t i);
int16_t IsPronounOfClassRM(CEngine* engine, int16_t i);
int16_t IsDeterminerOrQuantifier(CEngine* engine, int16_t i);
// A '?' word comes, from i on, before any of ".:;!".
int16_t IsInQuestion(CEngine* engine, int16_t i);
int16_t IsPronounRMOrNounP(CEngine* engine, int16_t i);
int16_t IsThirdPluralPersonalPronoun(CEngine* engine, int16_t i);
int16_t IsFirstPersonPronounCode(CEngine* engine, int16_t i);
// Word i has an item with a verb paradigm (IsVerbParadigm), up to its first
// empty slot.
bool HasVerbItem(CEngine* engine, int16_t i);
// Flags: bit 1 the first criterion, bit 2 the second. Class letter 0 reads
// the code's own layout and consults the animacy mark at 1255 first.
int16_t IsAnimateCode(CEngine* engine, char* code, char c, int16_t flags);
// IsComparativeWord reads word 1's previous word from the sentinel record;
// PropagateAnimacy writes word b's animacy mark from word a: '+', '1', '2'
// or '-' (an invalid b takes no write).

// ---- Block class letters (letter 6 of the 'n' or 'a' long block) ---------------------------
// Flags: bit 1 the noun block, bit 2 the adjective block.
unsigned char GetBlockClassLetter(CEngine* engine, char* code, int16_t flags);
unsigned char GetWordBlockClassLetter(CEngine* engine, int16_t i, int16_t flags);
int16_t HasBlockClassLetterIn(CEngine* engine, int16_t i, const char* set, int16_t flags);
// The noun block when bit 1 is set and the code is a noun; otherwise the
// adjective block when bit 2 is set and the code has class 'a'.
void SetBlockClassLetter(CEngine* engine, char* code, unsigned char c, int16_t flags);

// ---- Search ---------------------------------------------------------------------------------
// The clause boundary: the word before the current clause's first word.
int16_t GetClauseBoundary(CEngine* engine);
// FindWordWithLetter: the nearest word
// min..max places from start (direction 1 backward, else forward) whose code
// position p holds a letter of set; 0 none. A stop word (".:;!?") ends the
// search. Backward, the lower bound (word 1 in the lexical stage, else the
// clause boundary) is never examined. Forward, the scan ends before the stop
// index, which is the count when no stop word lies in range: the last word
// of an unpunctuated sentence is never examined (the noun-group transfer and
// the main-pass steps rely on that).

// ---- Linked words and ranges ----------------------------------------------------------------
// The first other word with word i's link mark; when none, word i's mark
// becomes a blank and the answer is 0.
int16_t FindLinkedWord(CEngine* engine, int16_t i);
// Reverses words a..b; 0 when a or b is invalid or b < a.
int16_t ReverseWordRange(CEngine* engine, int16_t a, int16_t b);

// ---- Predicate state --------------------------------------------------------------------------
// Clears the insertion log and keeps the level predicate marks.
void SavePredicateState(CEngine* engine);
// Takes back every logged insertion, newest first, and restores the marks;
// nothing when no insertion was logged.
void RestorePredicateState(CEngine* engine);

// The nearest word within the distances (backward with direction 1) whose
// position p holds a letter of the set; stops at ".!?:;" and, backward, at
// the previous clause end; 0 when none.
int16_t FindWordWithLetter(CEngine* engine, int16_t i, int16_t minDistance, int16_t maxDistance, int16_t direction,
                           int16_t position, const char* letters);
// 1 when word i is a comparative.
int16_t IsComparativeWord(CEngine* engine, int16_t i);
// The code has 'p' at 1 and 'h' at 5.
bool IsPrepositionClassH(const char* code);
// Word i is an article ('t') with 'e' at position 4.
int16_t IsSingularDeterminerAt(CEngine* engine, int16_t i);
// Word i is animate for the class letter; PropagateAnimacy writes word a's
// animacy mark into position 1255 of word b when a is animate.
int16_t IsAnimateWord(CEngine* engine, int16_t i, char classLetter, int16_t flags);
void PropagateAnimacy(CEngine* engine, int16_t a, int16_t b);

// Code position 1 't' and position 4 'e'.
int16_t IsSingularDeterminer(CEngine* engine, const char* code);
// Letter 6 of word i's long noun block.
int16_t HasBlockClassLetter(CEngine* engine, int16_t i, char letter, int16_t mode);
void SetWordBlockClassLetter(CEngine* engine, int16_t i, char letter, int16_t mode);

// The letter at logical position p of a code (shifted layouts included).
char GetCodeLetter(CEngine* engine, int16_t position, const char* code);

}  // namespace en_es
