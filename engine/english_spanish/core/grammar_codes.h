// The grammar code of an English reading: 1536 positions counted from 1.
// Positions 1 and 2 are the class key (category and subclass letter); behind
// it one short feature block per class from position 4 (24 bytes at most) and
// one long block per class from position 31, both in the order of the key's
// class string (class_keys.h). Position 28 is the origin or list mark, 29 a
// value of the variant list, 30 the case letter.
//
// A code is passed as a pointer to its position 1. Operations that take a word
// index read token i of the engine's word list while the list exists, word
// record i otherwise; index 0 and indexes past the count name no word, whose
// code reads as the engine's scratch code (1536 '0'). Operations answer 1 on
// success and 0, leaving the code unchanged, otherwise.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct WordRecord;

inline constexpr int kCodePositions = 1536;
inline constexpr int kShortAreaStart = 4;
inline constexpr int kShortAreaMax = 24;
inline constexpr int kLongAreaStart = 31;
inline constexpr int kClassStringSize = 8;  // longest class string 4, and room

// ---- Word access -------------------------------------------------------------
// True when i names a word: a token of the word list while it exists, else a
// word record from 1 to the word count.
bool IsWordIndex(CEngine* engine, int16_t i);
// The code of word i, or the scratch code (reset to 1536 '0' and a NUL).
char* GetWordCode(CEngine* engine, int16_t i);
// The scratch code reset to 1536 '0'.
char* ResetScratchCode(CEngine* engine);

// ---- Class keys ----------------------------------------------------------------
// The class string of the code's key (out holds kClassStringSize): 1, or 0 and
// an empty text when the key is not in the table in force.
int GetCodeClasses(CEngine* engine, const char* code, char* out);
// The key (2 letters and a NUL) of the first entry whose classes are exactly
// `classes`; 0 when none or when the string is longer than 7 letters.
int FindCodeForClasses(CEngine* engine, const char* classes, char* outKey);
// Gives the code the key that lacks class c; out receives the old class string.
int RecodeWithoutClass(CEngine* engine, char* code, char* out, char c);
bool HasCodeClass(CEngine* engine, const char* code, char c);
bool HasAnyCodeClass(CEngine* engine, const char* code, const char* letters);

int16_t GetClassBlockLength(char c);
int16_t GetClassExtLength(char c);

// The short or long block of class c, or the scratch code when the code lacks
// the class (or, for the long form, the class has no long block). The adverb
// of a "vnad" code has no short block of its own: it reads as "a00xt".
char* GetClassBlock(CEngine* engine, char* code, char c);
char* GetClassBlockAt(CEngine* engine, int16_t i, char c);
char* GetClassExtBlock(CEngine* engine, char* code, char c);
// The same for reading only.
inline const char* GetClassExtBlock(CEngine* engine, const char* code, char c) {
  return GetClassExtBlock(engine, const_cast<char*>(code), c);
}
char* GetClassExtBlockAt(CEngine* engine, int16_t i, char c);

// Restricts the code to class c, moving its blocks to the front of both areas.
int SelectCodeClass(CEngine* engine, char* code, char c);
// Removes class c, closing the gap its blocks leave.
int RemoveCodeClass(CEngine* engine, char* code, char c);

// Position (1..1536) of the record's code holds one of chars.
int IsCodeCharIn(const WordRecord* record, int16_t position, const char* chars);
// The code becomes 1536 blanks with the template at its head.
void FillCodeTemplate(char* code, const char* codeTemplate);
// value equals one of the candidates; the list ends at the first 0.
int IsOneOf12(int value, int c1, int c2 = 0, int c3 = 0, int c4 = 0, int c5 = 0, int c6 = 0,
              int c7 = 0, int c8 = 0, int c9 = 0, int c10 = 0, int c11 = 0, int c12 = 0);

// ---- Class predicates ------------------------------------------------------------
bool IsNounCode(CEngine* engine, const char* code);
bool HasParticipleClass(CEngine* engine, const char* code);
bool IsAdjectiveCode(CEngine* engine, const char* code);
bool IsVerbCode(CEngine* engine, const char* code);
// Strict: not for category ',' nor a "0q" key with position 8 '0'.
bool IsAdverbCode(CEngine* engine, const char* code, bool strict = false);
bool HasPronounClass(CEngine* engine, const char* code);
bool HasClassT(CEngine* engine, const char* code);
bool HasNumeralClass(CEngine* engine, const char* code);
bool HasClassO(CEngine* engine, const char* code);
bool HasClassS(CEngine* engine, const char* code);
bool HasClass3(CEngine* engine, const char* code);
bool HasClassQ(CEngine* engine, const char* code);
bool HasPrepositionClass(CEngine* engine, const char* code);
bool HasClassR(CEngine* engine, const char* code);
bool IsPlainAdverbCode(CEngine* engine, const char* code);
bool IsNotClass1Verb(CEngine* engine, const char* code);
// The letter at logical position 5 of word i's code.
bool IsSubtypeDymh(CEngine* engine, int16_t i);
bool IsSubtypeHl46(CEngine* engine, int16_t i);

// ---- Named selections and removals -------------------------------------------------
int SelectVerbClass(CEngine* engine, char* code);
int SelectNounClass(CEngine* engine, char* code);
int SelectAdjectiveClass(CEngine* engine, char* code);
int SelectPronounClass(CEngine* engine, char* code);
int SelectPrepositionClass(CEngine* engine, char* code);
int SelectClassOAsS(CEngine* engine, char* code);
int SelectConjunctionClass(CEngine* engine, char* code);
int SelectClassJ(CEngine* engine, char* code);
int SelectConjunctionOrJ(CEngine* engine, char* code);
int SelectAdverbClass(CEngine* engine, char* code);
int SelectParticipleClass(CEngine* engine, char* code);
int RemoveParticipleClass(CEngine* engine, char* code);
int RemoveNounClass(CEngine* engine, char* code);
int RemoveAdjectiveClass(CEngine* engine, char* code);
int RemoveAdverbClass(CEngine* engine, char* code);
int RemoveParticipleMark(CEngine* engine, char* code);
int RemovePrepositionClass(CEngine* engine, char* code);
int RemoveClassO(CEngine* engine, char* code);
int RemoveConjunctionClass(CEngine* engine, char* code);

// ---- Paradigms ------------------------------------------------------------------------
// A class range is base < p <= base + count, with the bases and counts of the
// paradigm header.
bool IsNounParadigm(CEngine* engine, int16_t paradigm);
bool IsAdjectiveParadigm(CEngine* engine, int16_t paradigm);
bool IsVerbParadigm(CEngine* engine, int16_t paradigm);
bool IsAdjParadigm101To110(CEngine* engine, int16_t paradigm);
bool IsVerbFormSpecial(CEngine* engine, int16_t paradigm, int16_t form);
char GetNounGenderLetter(CEngine* engine, int16_t paradigm);
// The first translation of word i whose paradigm is of class 'a', 'n' or 'v':
// 1 and its paradigm and form; otherwise 0 with base + 1 and 1 (another class
// letter: 0 and nothing written).
int FindParadigm(CEngine* engine, int16_t i, int16_t* paradigm, int16_t* form, char cls);
int FindNounParadigm(CEngine* engine, int16_t i, int16_t* paradigm, int16_t* form);
int FindVerbParadigm(CEngine* engine, int16_t i, int16_t* paradigm, int16_t* form);
int16_t MapFormCode(CEngine* engine, int16_t paradigm, int16_t form, int16_t type);
void ClearParadigmResult(CEngine* engine, int16_t* paradigm, int16_t* form);
bool IsNumberFormCode(int value);
// toCode: 0 becomes '1'; otherwise '1' becomes 0; other values stay.
int ConvertNumberFormCode(int value, bool toCode);
// 1 for "bin" with paradigm 32000 outside strict mode; 0 for any paradigm but
// 32000; else whether text is one of the Spanish function words.
int IsListedInvariable(CEngine* engine, const char* text, int16_t paradigm, int unused, bool strict);
// The function words, sorted by byte order, and their number.
const char* const* GetFunctionWords(int* count);

// The first `count` translations of word i in order: paradigm and form of
// each, at most `max`; answers the number written.
int GetWordParadigms(CEngine* engine, int16_t i, int16_t* paradigms, int16_t* forms, int max);

}  // namespace en_es
