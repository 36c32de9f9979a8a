// Word primitives: grammar-code and short-code access.
//
// The core answers for any class, position and letter; the named members of the
// non-verb classes (grammar_members.inc) and of the verb class (verb_codes.h)
// are the core with a fixed class and position. Conventions: word_access.h.
// Core rules: getters read the first reading of the class (0 when there is
// none), has-tests ask whether some reading of the class qualifies (class 'X'
// stands for any class in the has-tests only), setters write every reading of
// the class. A position outside the 500-letter code reads 0 and is not written.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/member_forms.h"

namespace es_en {

inline constexpr char kAnyClass = 'X';

// --- Core ----------------------------------------------------------------------------

// The getters and has-tests below are inline: the rules call them in their
// inner loops.

// Letter k of the first reading of class cls, as an unsigned byte; 0 when none.
inline int16_t WordGetCodeOfClass(CEngine*, CWord* word, char cls, int16_t k) {
  CHomonym* h = FindReading(word, [cls](const CHomonym* r) { return r->partOfSpeech == cls; });
  return h != nullptr ? CodeLetter(h, k) : 0;
}
inline int16_t GetCodeOfClassAt(CEngine* engine, int16_t pos, char cls, int16_t k) {
  return WordGetCodeOfClass(engine, GetWordAt(engine, pos), cls, k);
}
// Letter k of the first reading, any class.
inline int16_t WordGetCode(CEngine*, CWord* word, int16_t k) {
  CHomonym* h = FirstHomonym(word);
  return h != nullptr ? CodeLetter(h, k) : 0;
}
inline int16_t GetCodeAt(CEngine* engine, int16_t pos, int16_t k) {
  return WordGetCode(engine, GetWordAt(engine, pos), k);
}
int16_t WordGetCode1(CEngine* engine, CWord* word);
int16_t GetCode1At(CEngine* engine, int16_t pos);
// 1 when the reading has class cls (or cls is 'X') and ch at k.
inline int16_t HomonymHasCode(CEngine*, CHomonym* homonym, char cls, int16_t k, char ch) {
  return homonym != nullptr && (cls == kAnyClass || homonym->partOfSpeech == cls) &&
         CodeLetter(homonym, k) == static_cast<uint8_t>(ch);
}
// 1 when some reading of class cls ('X': any) has ch at k.
inline int16_t WordHasCode(CEngine* engine, CWord* word, char cls, int16_t k, char ch) {
  return AnyReading(word, [&](CHomonym* h) { return HomonymHasCode(engine, h, cls, k, ch) != 0; });
}
// 1 when some reading of class cls ('X': any) has at k a letter of set (NUL never matches).
// A plain loop, not a FindReading predicate: the rules ask it about 70 times
// a word, and the predicate's call reads its captures back from memory.
inline int16_t WordHasCodeIn(CEngine*, CWord* word, char cls, int16_t k, const char* set) {
  if (set == nullptr || word == nullptr || k < 0 || k >= kGrammarCodeSize) return 0;
  const int16_t n = word->homonyms.Count();
  for (int i = 0; i < n; ++i) {
    const CHomonym* h = word->homonyms.GetAt(i);
    if (cls != kAnyClass && h->partOfSpeech != cls) continue;
    const char letter = h->grammarCode[k];
    if (letter == '\0') continue;
    for (const char* s = set; *s != '\0'; ++s)
      if (*s == letter) return 1;
  }
  return 0;
}
// Writes ch at k into every reading of class cls / into every reading.
void WordSetCodeOfClass(CEngine* engine, CWord* word, char cls, int16_t k, char ch);
void SetCodeOfClassAt(CEngine* engine, int16_t pos, char cls, int16_t k, char ch);
void WordSetCode(CEngine* engine, CWord* word, int16_t k, char ch);
void SetCodeAt(CEngine* engine, int16_t pos, int16_t k, char ch);
// CWord::SetGrammarCode: every reading gets the code (at most 500 letters) and
// its letter 0 as part-of-speech letter.
void SetGrammarCodeAt(CEngine* engine, int16_t pos, const char* code, int16_t len);
void SetGrammarCodeAtAlt(CEngine* engine, int16_t pos, int16_t alt, const char* code, int16_t len);

// WordSetCodeOfClass, then every reading of the word (any class, first to last)
// has its feature matrix decoded again; the setters of the letter at position 2.
void WordSetCodeRebuildingFeatures(CEngine* engine, CWord* word, char cls, int16_t k, char ch);
// The paradigm number of the first reading of class cls from its letter 3:
// rule 'n' letter - 40; 'a' 0 for '!', else letter + adjective base - 40;
// 'v' letter + verb base - 40. Without such a reading the letter reads 0.
int16_t WordGetClassParadigm(CEngine* engine, CWord* word, char cls, char rule);

// --- Kinds of the named members (member_forms.h) ---------------------------------------

#define ZELVO_RESULT_CodeGet int16_t
#define ZELVO_EXTRA_CodeGet
#define ZELVO_RESULT_CodeHas int16_t
#define ZELVO_EXTRA_CodeHas , char ch
#define ZELVO_RESULT_CodeIn int16_t
#define ZELVO_EXTRA_CodeIn , const char* set
#define ZELVO_RESULT_CodeSet void
#define ZELVO_EXTRA_CodeSet , char ch
#define ZELVO_RESULT_CodeSetRebuild void
#define ZELVO_EXTRA_CodeSetRebuild , char ch
#define ZELVO_RESULT_CodeHasFixed int16_t  // the letter is in the name
#define ZELVO_EXTRA_CodeHasFixed
#define ZELVO_RESULT_CodeInFixed int16_t  // the set is in the name
#define ZELVO_EXTRA_CodeInFixed
#define ZELVO_RESULT_CodeSetFixed void
#define ZELVO_EXTRA_CodeSetFixed
#define ZELVO_RESULT_CodeGetIs int16_t  // the getter's letter compared with the fixed one
#define ZELVO_EXTRA_CodeGetIs
#define ZELVO_RESULT_CodeInPair int16_t  // positions k and fixed, the first asked first
#define ZELVO_EXTRA_CodeInPair , const char* set
#define ZELVO_RESULT_CodeGetAny int16_t
#define ZELVO_EXTRA_CodeGetAny , int16_t anyK
#define ZELVO_RESULT_CodeSetAny void
#define ZELVO_EXTRA_CodeSetAny , int16_t anyK, char ch
#define ZELVO_RESULT_CodeParadigm int16_t  // fixed = the paradigm rule letter
#define ZELVO_EXTRA_CodeParadigm
#define ZELVO_RESULT_FirstGet int16_t  // letter k of the first reading
#define ZELVO_EXTRA_FirstGet
#define ZELVO_RESULT_FirstIs int16_t
#define ZELVO_EXTRA_FirstIs
#define ZELVO_RESULT_FirstIsArg int16_t
#define ZELVO_EXTRA_FirstIsArg , char ch
#define ZELVO_RESULT_FirstSet void
#define ZELVO_EXTRA_FirstSet , char ch

// The members are defined here, inline: the rules call them in their inner
// loops. verb_codes.h defines its rows with the same bodies.
#define ZELVO_BODY_CodeGet(e, w, cls, k, fixed) WordGetCodeOfClass(e, w, cls, k)
#define ZELVO_BODY_CodeHas(e, w, cls, k, fixed) WordHasCode(e, w, cls, k, ch)
#define ZELVO_BODY_CodeIn(e, w, cls, k, fixed) WordHasCodeIn(e, w, cls, k, set)
#define ZELVO_BODY_CodeSet(e, w, cls, k, fixed) WordSetCodeOfClass(e, w, cls, k, ch)
#define ZELVO_BODY_CodeSetRebuild(e, w, cls, k, fixed) WordSetCodeRebuildingFeatures(e, w, cls, k, ch)
#define ZELVO_BODY_CodeHasFixed(e, w, cls, k, fixed) WordHasCode(e, w, cls, k, fixed)
#define ZELVO_BODY_CodeInFixed(e, w, cls, k, fixed) WordHasCodeIn(e, w, cls, k, fixed)
#define ZELVO_BODY_CodeSetFixed(e, w, cls, k, fixed) WordSetCodeOfClass(e, w, cls, k, fixed)
#define ZELVO_BODY_CodeGetIs(e, w, cls, k, fixed) \
  static_cast<int16_t>(WordGetCodeOfClass(e, w, cls, k) == static_cast<uint8_t>(fixed))
#define ZELVO_BODY_CodeInPair(e, w, cls, k, fixed) \
  static_cast<int16_t>(WordHasCodeIn(e, w, cls, k, set) || WordHasCodeIn(e, w, cls, fixed, set))
#define ZELVO_BODY_CodeGetAny(e, w, cls, k, fixed) WordGetCodeOfClass(e, w, cls, anyK)
#define ZELVO_BODY_CodeSetAny(e, w, cls, k, fixed) WordSetCodeOfClass(e, w, cls, anyK, ch)
#define ZELVO_BODY_CodeParadigm(e, w, cls, k, fixed) WordGetClassParadigm(e, w, cls, fixed)
#define ZELVO_BODY_FirstGet(e, w, cls, k, fixed) WordGetCode(e, w, k)
#define ZELVO_BODY_FirstIs(e, w, cls, k, fixed) \
  static_cast<int16_t>(FirstHomonym(w) != nullptr && WordGetCode(e, w, k) == static_cast<uint8_t>(fixed))
#define ZELVO_BODY_FirstIsArg(e, w, cls, k, fixed) \
  static_cast<int16_t>(FirstHomonym(w) != nullptr && WordGetCode(e, w, k) == static_cast<uint8_t>(ch))
#define ZELVO_BODY_FirstSet(e, w, cls, k, fixed) WordSetCode(e, w, k, ch)

#define ZELVO_MEMBER ZELVO_MEMBER_INLINE
#include "engine/spanish_english/core/grammar_members.inc"
#undef ZELVO_MEMBER

// --- Further members -----------------------------------------------------------------

// Letter 360 of the first reading minus '0': the number of word parts.
int16_t GetCode360DigitAt(CEngine* engine, int16_t pos);
int16_t WordGetCode360Digit(CEngine* engine, CWord* word);
// Paradigm number of word part 0..3 (class letter at 362 + 4 part, paradigm
// letter at 364 + 4 part); 0 for another part or class.
int16_t GetPartParadigmAt(CEngine* engine, int16_t pos, int16_t part);
int16_t WordGetPartParadigm(CEngine* engine, CWord* word, int16_t part);
// Sentence only: the current alternative becomes a plain noun.
void MakeNounAt(CEngine* engine, int16_t pos);
// 1 when some noun reading of A has at 32 a letter that some noun reading of B has.
int16_t WordsShareNounCode32(CEngine* engine, CWord* a, CWord* b);
int16_t ShareNounCode32At(CEngine* engine, int16_t posA, int16_t posB);
int16_t SameNounSemClassAt(CEngine* engine, int16_t posA, int16_t posB);
// Word list: the word has an adjective reading with 32 '3' or '4' or 30 'f';
// sentence: some alternative of the slot has one.
int16_t FindAltWithAdjectiveCode32Or30At(CEngine* engine, int16_t pos);
int16_t IsAdverbCode20nAt(CEngine* engine, int16_t pos);

// --- Short code ----------------------------------------------------------------------

// Every reading's short code becomes chars + the old code, cut to 10.
void PrependShortCodeCharsAt(CEngine* engine, int16_t pos, const char* chars);
void WordPrependShortCodeChars(CEngine* engine, CWord* word, const char* chars);
void PrependShortCodeCharsToHomonymAt(CEngine* engine, int16_t pos, int16_t j, const char* chars);
// CWord::EraseShortCodeChars; 1 when a character was deleted.
int16_t EraseShortCodeCharsAt(CEngine* engine, int16_t pos, const char* chars);
// Non-zero when the reading's short code holds one of chars.
int16_t HomonymShortCodeHasAnyOf(CEngine* engine, CHomonym* homonym, const char* chars);
// 1-based index of the first reading whose short code holds one of chars, 0 if none.
int16_t FindHomonymWithShortCodeCharAt(CEngine* engine, int16_t pos, const char* chars);
int16_t WordFindHomonymWithShortCodeChar(CEngine* engine, CWord* word, const char* chars);
// 1 when some alternative of the slot has such a reading.
int16_t SlotFindHomonymWithShortCodeChar(CEngine* engine, CWordSlot* slot, const char* chars);
// 1 when every reading of class cls has 'n' in its short code (also when there is none).
int16_t ClassAllHaveShortCodeNAt(CEngine* engine, int16_t pos, char cls);
int16_t WordClassAllHaveShortCodeN(CEngine* engine, CWord* word, char cls);

}  // namespace es_en
