// Word primitives: keep and drop filters over a word's readings.
//
// Conventions: word_access.h. Every filter keeps a word from losing its last
// reading. Terms: a keep rule acts only when at least one reading qualifies and
// then deletes the others; a drop rule acts only when some but not all readings
// qualify and then deletes the qualifying ones. Class 'e' stands for the
// participle readings of verbs.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/member_forms.h"

namespace es_en {

// --- By part of speech -------------------------------------------------------------------

// The word keeps exactly its readings of class cls, when it has one.
void WordKeepClassReading(CEngine* engine, CWord* word, char cls);
// Deletes the readings of class cls from the first on, the last one staying;
// verbs that are participles and finite keep the participle rows instead.
void WordDropClassReading(CEngine* engine, CWord* word, char cls);
void DropClassReadingAt(CEngine* engine, int16_t pos, char cls);
// The participle rows and the verb readings that carry them.
void WordKeepParticipleReading(CEngine* engine, CWord* word);
void WordDropParticipleReading(CEngine* engine, CWord* word);
// Keep by class 'h', then the first 0xAE leaves every short code.
void WordKeepNumeralReading(CEngine* engine, CWord* word);

#define ZELVO_RESULT_ClassKeep void
#define ZELVO_EXTRA_ClassKeep
#define ZELVO_RESULT_ClassDrop void
#define ZELVO_EXTRA_ClassDrop
#define ZELVO_RESULT_Call void
#define ZELVO_EXTRA_Call
#define ZELVO_MEMBER ZELVO_MEMBER_DECLARE
#include "engine/spanish_english/core/filter_members.inc"
#undef ZELVO_MEMBER

// --- By class and code letter -------------------------------------------------------------

// Keep the readings of class cls with ch (a letter of set) at k; 1 when a
// reading was deleted.
int16_t WordKeepClassReadingWithCode(CEngine* engine, CWord* word, char cls, int16_t k, char ch);
int16_t WordKeepClassReadingWithCodeIn(CEngine* engine, CWord* word, char cls, int16_t k, const char* set);
void WordSelectClassReadingWithCodeIn(CEngine* engine, CWord* word, char cls, int16_t k, const char* set);
// Drop rule on the readings of class cls with ch at k; 1 when it acted.
int16_t WordDropClassReadingWithCode(CEngine* engine, CWord* word, char cls, int16_t k, char ch);
int16_t KeepVerbReadingWithCodeAt(CEngine* engine, int16_t pos, int16_t k, char ch);
int16_t KeepVerbReadingWithCodeInAt(CEngine* engine, int16_t pos, int16_t k, const char* set);
int16_t WordDropVerbReadingWithCode(CEngine* engine, CWord* word, int16_t k, char ch);
int16_t DropVerbReadingWithCodeAt(CEngine* engine, int16_t pos, int16_t k, char ch);
// Sentence only: on every noun alternative of slot pos, keep the noun readings
// with ch at 32; nothing for '0' or blank.
void KeepNounReadingWithCode32AtAllAlts(CEngine* engine, int16_t pos, char ch);

// --- By short code (the CWord filters on the word found) -------------------------------------

int16_t DropByShortCodeAt(CEngine* engine, int16_t pos, const char* chars, char cls);
int16_t WordDropByShortCode(CEngine* engine, CWord* word, const char* chars, char cls);
int16_t DropByShortCodeByteAt(CEngine* engine, int16_t pos, char ch, char cls);
int16_t DropByShortCodeAtAlt(CEngine* engine, int16_t pos, int16_t alt, const char* chars, char cls);
// 1 when it acted on some alternative.
int16_t SlotDropByShortCode(CEngine* engine, CWordSlot* slot, const char* chars, char cls);
// Word list: the word. Sentence: the current alternative, then the others; the
// answer is the current alternative's.
int16_t DropByShortCodeAtAllAlts(CEngine* engine, int16_t pos, const char* chars);
// Drop rule: readings whose short code holds every character of s1 + s2.
void WordDropByBothShortCodeChars(CEngine* engine, CWord* word, const char* s1, const char* s2);
int16_t DropByShortCodeWithoutAt(CEngine* engine, int16_t pos, const char* chars, const char* except);
// Keep rule: readings whose short code holds one of chars; the number that
// qualify. In the sentence, also the same-class alternatives followed by a
// separator alternative; the answers or-ed.
int16_t KeepByShortCodeAt(CEngine* engine, int16_t pos, const char* chars);
int16_t WordKeepByShortCode(CEngine* engine, CWord* word, const char* chars);
int16_t WordKeepByEitherShortCodeChars(CEngine* engine, CWord* word, const char* s1, const char* s2);
int16_t WordKeepByBothShortCodeChars(CEngine* engine, CWord* word, const char* s1, const char* s2);
int16_t SlotKeepByShortCode(CEngine* engine, CWordSlot* slot, const char* chars);
// Keep rule: readings with a translation code strictly between lo and hi.
int16_t KeepHomonymsWithCodeRangeAt(CEngine* engine, int16_t pos, int16_t lo, int16_t hi);
// The first noun reading marked with chars[0] stays; other noun readings of its
// lemma without the mark are deleted. 1 when one was deleted.
int16_t DropNounTwinsWithoutShortCodeCharAt(CEngine* engine, int16_t pos, const char* chars);
int16_t WordDropNounTwinsWithoutShortCodeChar(CEngine* engine, CWord* word, const char* chars);
// Dictionary homonyms 2..n whose first translation holds 0xFD; 1 when one went.
int16_t TokenDropFdMarked(CToken* token);

// --- By frames and by pairing ----------------------------------------------------------------

// Keeps the readings with a government frame equal to packed (kind, letter
// after it, value, feature letter) unless none or all have one; the count after.
int16_t KeepGovernmentMatchAt(CEngine* engine, int16_t pos, PackedGovernment packed);
int16_t WordKeepGovernmentMatch(CEngine* engine, CWord* word, PackedGovernment packed);
// 1 when some reading has the valency-list entry; the readings without it go.
// 0 and nothing changed when none has it.
int16_t FindValencyListMatchAt(CEngine* engine, int16_t pos, const ValencySlot& entry);
int16_t WordFindValencyListMatch(CEngine* engine, CWord* word, const ValencySlot& entry);
// Deletes the first reading with the entry when some but not all have it;
// 1 only when a reading went.
int16_t DropValencyListMatchAt(CEngine* engine, int16_t pos, const ValencySlot& entry);
int16_t WordDropValencyListMatch(CEngine* engine, CWord* word, const ValencySlot& entry);
// Keep by the valency frame: 0 when no reading matches loosely, else 1.
int16_t WordKeepValencyFrameMatch(CEngine* engine, CWord* word, const ValencySlot& slot);
// Gives the reading an empty valency frame (allocated when it has none).
void HomonymResetValencyFrame(CEngine* engine, CWord* word, CHomonym* homonym);
// Keeps in each word the readings whose pairing letter occurs in the other;
// 1 when a pair exists (and it acted).
int16_t WordsKeepPairedHomonyms(CEngine* engine, CWord* a, CWord* b);

}  // namespace es_en
