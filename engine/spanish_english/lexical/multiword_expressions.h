// Multi-word expressions (a verb with a fixed member, gaps that other words
// fill): found after the token look-up has marked a word as the head of one
// (its first reading's phraseMark), checked against the words around it and
// merged into the words that stay.
//
// Positions follow the engine's rule (words.h): 1-based CWordList indexes in
// the lexical stage, 0-based CSentence positions afterwards. Engine text, code
// page 850. Nothing is reported; a refused expression leaves the words as they
// were (the window holds lowered copies of their texts), and wordCount is the
// same after every attempt.
#pragma once

#include <cstdint>

#include "engine/core/lookup_records.h"

namespace es_en {

class CEngine;
class CHomonym;
class CWord;

// Control letters of the expression word (grammar-code positions).
inline constexpr int kPhraseKindPos = 350;
inline constexpr int kPhraseSubKindPos = 351;
inline constexpr int kPhraseGapRulePos = 352;        // start -> gap1
inline constexpr int kPhraseSecondGapRulePos = 356;  // gap1 -> gap2

// Window limits: slots, and characters over all slots (each text + 1).
inline constexpr int kPhraseWindowSlots = 100;
inline constexpr int kPhraseWindowChars = 250;

// Text markers of the expression's translations.
inline constexpr char kSectionMark = '\x0F';   // opens the next member's section; a gap mark too
inline constexpr char kGapMark = '\xB1';       // where the gap words' English goes
inline constexpr char kDropMark = '\xD0';      // this translation and the later ones are dropped
inline constexpr char kCarrierMark = '\x03';   // the characters before it are short-code letters
inline constexpr char kGapWordMark = '\xF7';   // short-code byte of a word that may fill a gap
inline constexpr char kNotInPhraseMark = '\xFD';  // short-code byte of a reading an expression drops

// --- Recognition (the lexical and the sentence stage) ---------------------------
// RecognizePhraseAtWord is declared in lexical_phase.h.
void RecognizePhraseAtSlot(CEngine* engine, int16_t position);
// Noun idioms at every noun position before sentenceClauseEnd.
void RecognizePhrasesInClause(CEngine* engine);
// Verb idioms at the verb of entry subClauseCur.
void RecognizePhraseAtClauseVerb(CEngine* engine);

// Window fillers: each answers LookUpPhrase's answer, 0 when the window is not
// started (no headword, a headword of 250 or more characters, a text that does
// not fit a window slot, an empty later alternative of the start slot).
int16_t CollectPhraseFromWords(CEngine* engine, int16_t word);
int16_t CollectPhraseFromSlots(CEngine* engine, int16_t position, int16_t alternative);
int16_t CollectParticiplePhrase(CEngine* engine, int16_t position, int16_t alternative, CWord* word);

// Builds the multi-word expression that the window's first n words matched as
// one word at position p (alternative a; -1 in the lexical stage), checks it
// against the words around p and merges it into them; n when inserted, 0 when
// refused (the words stay as they were). The dictionary look-up calls it.
int16_t InsertPhraseAsWord(CEngine* engine, zelvo::PhraseWord* window, int16_t n, int16_t p, int16_t a);

// --- Frame check ---------------------------------------------------------------
// 1 accept, 0 refuse; gap1 and gap2 (-1 on entry) get the member positions.
int16_t CheckPhraseFrame(CEngine* engine, int16_t expression, int16_t n, int16_t p, int16_t a, int16_t* gap1,
                         int16_t* gap2);
// 1 when the words strictly between x and y are allowed by the gap rule letter
// at rulePos (352 or 356) of the expression word.
int16_t CheckPhraseGapWords(CEngine* engine, int16_t x, int16_t y, int16_t expression, int16_t rulePos);

// --- Merging -------------------------------------------------------------------
void MergePhraseInWordList(CEngine* engine, int16_t p, int16_t expression, int16_t g);
void MergePhraseInSentence(CEngine* engine, int16_t anchor, int16_t a, int16_t expression, int16_t gap1,
                           int16_t cur1, int16_t gap2, int16_t cur2);
void FillPhraseGaps(CEngine* engine, int16_t x, int16_t* counter, int16_t expression);

// --- Translation helpers (multiword_translations.cpp) ----------------------------
// Drops every translation from the first one after index 0 whose text begins
// with 0xD0.
void CutDroppedTranslations(CHomonym* reading);
// Splits blank-separated texts into fixed-text parts before the last word.
void SplitPhraseTranslations(CWord* word);
// The short-code carrier "ab\x03cd": text "cd", "ab" over the start of the
// reading's short code.
void ApplyShortCodeCarrier(CHomonym* reading, int t);
// Whether the translations of the first reading have a shape the sub-kind can
// distribute (marks left in the texts).
bool PhraseShapeFits(const CHomonym& reading, char subKind);
// Puts `mark` in front of a translation text, keeping at most 85 characters of it.
void PrefixMark(char* text, char mark);
// The index (from 1) of the first translation whose text begins with the
// section mark at or after `from`; -1 when none.
int FindSectionMark(const CHomonym& reading, int from);

}  // namespace es_en
