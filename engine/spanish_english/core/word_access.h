// Word primitives, part 1: finding words and the accessors that hand out words,
// alternatives, readings, translations and word fields.
//
// Conventions of every word primitive (all primitive headers follow them):
// - Free functions over the engine context: the CEngine first, then the word
//   the operation works on, then its own arguments. Positions, alternative,
//   reading and translation indexes are signed 16-bit; readings, alternatives
//   and translations count from 0.
// - Forms of one operation (the stem is the same in all of them):
//     StemAt(pos, ...)          the word that the position rule finds
//     WordStem(word, ...)       that word
//     StemAtAlt(pos, alt, ...)  alternative alt of sentence slot pos (sentence only)
//     SlotStem(slot, ...)       every alternative of the slot
//     HomonymStem(homonym, ...) that one reading
//     StemAtAllAlts(pos, ...)   the alternatives of sentence slot pos
// - Position rule (GetWordAt): while the engine's word list exists, pos is a
//   1-based CWordList index; afterwards a 0-based CSentence position whose
//   `current` alternative is meant.
// - A position, alternative or word that names nothing (bad index, no list,
//   null word, a word without readings where a reading is read) answers 0,
//   false or null and changes nothing. This is decided here once: the finders
//   answer null and every by-word form accepts null.
// - Letters are engine text (code page 850) compared as unsigned bytes; the
//   getters answer a letter as an unsigned value (compare with 0x94, not with
//   '\x94', which is negative as a char).
// - Returned pointers point into the word, slot or reading and stay valid until
//   that object is changed or deleted.
// - No locks: only the request's thread, under the translator's lock, calls them.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

class CEngine;

// --- The position rule ----------------------------------------------------------

// The finders are inline: the rules call them in their inner loops.

// Sentence slot pos; null without a sentence or out of range (the word list is
// never consulted).
inline CWordSlot* GetSlotAt(CEngine* engine, int16_t pos) {
  if (engine == nullptr || engine->sentence == nullptr) return nullptr;
  return engine->sentence->GetAt(pos);
}
// The word at pos by the position rule; null when pos names no word.
inline CWord* GetWordAt(CEngine* engine, int16_t pos) {
  if (engine == nullptr) return nullptr;
  if (engine->wordList != nullptr) return engine->wordList->Get(pos);
  CWordSlot* slot = GetSlotAt(engine, pos);
  return slot != nullptr ? slot->GetAt(slot->current) : nullptr;
}
// Alternative alt of sentence slot pos; null when either is out of range.
inline CWord* GetWordAtAlt(CEngine* engine, int16_t pos, int16_t alt) {
  CWordSlot* slot = GetSlotAt(engine, pos);
  return slot != nullptr ? slot->GetAt(alt) : nullptr;
}
// Word pos of the word list only (1-based); null when there is no word list.
inline CWord* GetWordListWordAt(CEngine* engine, int16_t pos) {
  if (engine == nullptr || engine->wordList == nullptr) return nullptr;
  return engine->wordList->Get(pos);
}
// Reading j of the word; null when the word is null or j out of range.
inline CHomonym* HomonymOf(CWord* word, int16_t j) {
  return word != nullptr ? word->homonyms.GetAt(j) : nullptr;
}
// Reading 0 of the word; null for a null word or one without readings.
inline CHomonym* FirstHomonym(CWord* word) { return HomonymOf(word, 0); }

// --- Accessors ------------------------------------------------------------------

int16_t HomonymCountAt(CEngine* engine, int16_t pos);
int16_t WordHomonymCount(CEngine* engine, CWord* word);
int16_t HomonymCountAtAlt(CEngine* engine, int16_t pos, int16_t alt);

CHomonym* GetHomonymAt(CEngine* engine, int16_t pos, int16_t j);
CHomonym* WordGetHomonym(CEngine* engine, CWord* word, int16_t j);
CHomonym* GetHomonymAtAlt(CEngine* engine, int16_t pos, int16_t alt, int16_t j);

// Translations of reading j; 0 without that reading.
int16_t TranslationCountAt(CEngine* engine, int16_t pos, int16_t j);
int16_t WordTranslationCount(CEngine* engine, CWord* word, int16_t j);
int16_t TranslationCountAtAlt(CEngine* engine, int16_t pos, int16_t alt, int16_t j);

// Translation t of reading j; null when either is out of range.
TranslationVariant* GetTranslationAt(CEngine* engine, int16_t pos, int16_t j, int16_t t);
TranslationVariant* WordGetTranslation(CEngine* engine, CWord* word, int16_t j, int16_t t);
TranslationVariant* GetTranslationAtAlt(CEngine* engine, int16_t pos, int16_t alt, int16_t j,
                                        int16_t t);

// The short code / grammar code of reading j.
char* GetShortCodeAt(CEngine* engine, int16_t pos, int16_t j);
char* WordGetShortCode(CEngine* engine, CWord* word, int16_t j);
char* GetGrammarCodeAt(CEngine* engine, int16_t pos, int16_t j);

// The first reading's grammar code from position 1 / 2.
char* GetCodeFrom1At(CEngine* engine, int16_t pos);
char* WordGetCodeFrom1(CEngine* engine, CWord* word);
char* GetCodeFrom2At(CEngine* engine, int16_t pos);
char* WordGetCodeFrom2(CEngine* engine, CWord* word);

// The first reading's part-of-speech letter (a punctuation word carries its
// mark there); 0 without a reading.
// Inline: the rules read it in their inner loops.
inline char WordGetClassLetter(CEngine*, CWord* word) {
  CHomonym* h = FirstHomonym(word);
  return h != nullptr ? h->partOfSpeech : 0;
}
inline char GetClassLetterAt(CEngine* engine, int16_t pos) {
  return WordGetClassLetter(engine, GetWordAt(engine, pos));
}

// The first reading's lemma; the lemma of the first reading of class cls, else
// the first reading's.
char* GetLemmaAt(CEngine* engine, int16_t pos);
char* GetLemmaOfClassAt(CEngine* engine, int16_t pos, char cls);
char* WordGetLemmaOfClass(CEngine* engine, CWord* word, char cls);

// Word fields; 0 (or null) without a word. GetTokenClassAt answers wordClass.
char* GetWordTextAt(CEngine* engine, int16_t pos);
char GetTokenClassAt(CEngine* engine, int16_t pos);
char GetCaseMarkAt(CEngine* engine, int16_t pos);
char GetEnclosureMarkAt(CEngine* engine, int16_t pos);
char GetEnclosureMarkAtAlt(CEngine* engine, int16_t pos, int16_t alt);
int32_t GetWordIdAt(CEngine* engine, int16_t pos);

// Sentence slots only.
inline char GetRoleAt(CEngine* engine, int16_t pos) {
  CWordSlot* slot = GetSlotAt(engine, pos);
  return slot != nullptr ? slot->role : 0;
}
// The alternative named by the slot's `second`; null when out of range.
CWord* GetSecondaryAltAt(CEngine* engine, int16_t pos);
// linkPos and linkAlt of alternative alt (of the current alternative).
void SetLinkAtAlt(CEngine* engine, int16_t pos, int16_t alt, int16_t position, int16_t alternative);
void SetLinkAt(CEngine* engine, int16_t pos, int16_t position, int16_t alternative);

// Appends the reading to the word (ownership passes in every case: without a
// word the reading is deleted). Its index, or -1.
int16_t AddHomonymAt(CEngine* engine, int16_t pos, CHomonym* homonym);

}  // namespace es_en
