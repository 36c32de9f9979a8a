// Part-of-speech primitives by word index: translation filters per class and
// the reading operations that pair one with a class operation on the code.
//
// Word i is token i of the engine's word list while the list exists, and word
// record i afterwards; index 0 and indexes past the count name no word (the
// operations then answer 0 and change nothing). A translation group is one
// reading of a token or one alternative of a word record's text. Keep
// filters act only when some group qualifies; drop filters never remove the
// last group; a word is never left without a translation.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Group marks.
inline constexpr char kNounKeepMark = '\x10';
inline constexpr char kKeptVerbMark = '\x11';
inline constexpr char kVerbKeepMark = '\x1D';  // counts in the word-information mode only
inline constexpr char kAdverbMark = '\xB0';
// A state of a person that "be" says with "tener" ("She is cold": Ella tiene fr\xA1o).
inline constexpr char kTenerStateMark = '\xC4';
inline constexpr char kAdverbMarks[] = "\xB0=!%";
inline constexpr char kPrepositionMarks[] = "\xFE";
inline constexpr char kPronounMarks[] = "}_\xF8\\";

// ---- Group filters: non-zero when a group qualified (keep) or was found (drop)
int16_t KeepNounTranslations(CEngine* engine, int16_t i);
int16_t DropNounTranslations(CEngine* engine, int16_t i);
int16_t KeepVerbTranslations(CEngine* engine, int16_t i);
int16_t DropVerbTranslations(CEngine* engine, int16_t i);
// Groups marked 0x11 survive.
int16_t KeepVerbTranslationsKeepingMarked(CEngine* engine, int16_t i);
// Drops the groups whose last class entry is adjectival; non-zero when one was
// dropped.
int16_t DropAdjectiveTranslations(CEngine* engine, int16_t i);
int16_t KeepAdjectiveTranslations(CEngine* engine, int16_t i);
int16_t KeepAdverbTranslations(CEngine* engine, int16_t i);
int16_t DropAdverbTranslations(CEngine* engine, int16_t i);
int16_t KeepPrepositionTranslations(CEngine* engine, int16_t i);
int16_t DropPrepositionTranslations(CEngine* engine, int16_t i);
int16_t KeepPronounTranslations(CEngine* engine, int16_t i);
int16_t DropPronounTranslations(CEngine* engine, int16_t i);

// ---- Readings: the filter, then the class operation on word i's code ---------
int16_t MakeNounAt(CEngine* engine, int16_t i);
void DropNounReadingAt(CEngine* engine, int16_t i);
void DropClassNAt(CEngine* engine, int16_t i);
void MakeVerbAt(CEngine* engine, int16_t i);
void DropVerbReadingAt(CEngine* engine, int16_t i);
void MakeParticipleAt(CEngine* engine, int16_t i);
void MakeAdjectiveAt(CEngine* engine, int16_t i);
void DropAdjectiveReadingAt(CEngine* engine, int16_t i);
void MakeAdverbAt(CEngine* engine, int16_t i);
void DropAdverbReadingAt(CEngine* engine, int16_t i);
void MakePrepositionAt(CEngine* engine, int16_t i);
void DropPrepositionReadingAt(CEngine* engine, int16_t i);
void MakePronounAt(CEngine* engine, int16_t i);
void DropPronounReadingAt(CEngine* engine, int16_t i);

// ---- Code accessors ---------------------------------------------------------------
int16_t IsNounAt(CEngine* engine, int16_t i);
int16_t IsAdjectiveAt(CEngine* engine, int16_t i);
// Letter p - 2 of the noun block (0 for a word that is no noun).
char GetNounFeatureAt(CEngine* engine, int16_t i, int16_t p);
inline char GetNounFeature5At(CEngine* e, int16_t i) { return GetNounFeatureAt(e, i, 5); }
inline char GetNounSubclassAt(CEngine* e, int16_t i) { return GetNounFeatureAt(e, i, 6); }
inline char GetNounFeature8At(CEngine* e, int16_t i) { return GetNounFeatureAt(e, i, 8); }
// Letter p - 2 of the adjective block (0 without class 'a').
char GetAdjectiveFeatureAt(CEngine* engine, int16_t i, int16_t p);
inline char GetAdjectiveFeature4At(CEngine* e, int16_t i) { return GetAdjectiveFeatureAt(e, i, 4); }
inline char GetAdjectiveFeature6At(CEngine* e, int16_t i) { return GetAdjectiveFeatureAt(e, i, 6); }
// Token mode only: a closed-class category (0 afterwards).
int16_t IsClosedClassToken(CEngine* engine, int16_t i);
// Code positions 31 on become '0' (a word record keeps its terminator).
void ClearCodeTail(CEngine* engine, int16_t i);

}  // namespace en_es
