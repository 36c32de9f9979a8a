// Small steps on one word that the group builders, clause preparation and
// other stages share: boundary tests on the word after a word, conversions to
// an adjective, adverb or noun with their marks, a code-template writer, the
// correlative partner search and three fixes of translation variants. A word
// index outside the sentence fails every test and changes no word.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// ---- Break tests: 1 when i is the last word or word i + 1 breaks the phrase ------
int16_t IsPhraseBreakAfter(CEngine* engine, int16_t i);
// Reads the lexical stage's token list while it exists.
int16_t IsGroupBreakAfter(CEngine* engine, int16_t i);
int16_t IsNounPhraseBreakAfter(CEngine* engine, int16_t i);
int16_t IsLinkingWord(CEngine* engine, int16_t i);
// Adjective i (or "yv") read as a noun by what follows or precedes; b, when
// not 0, names the word whose predecessor is tested instead of i - 1.
int16_t IsNominalAdjectiveContext(CEngine* engine, int16_t i, int16_t b);

// ---- Conversions --------------------------------------------------------------------------
void MakeAdjectiveOnly(CEngine* engine, int16_t i);
// Keeps the old position-11 letter at 1324; with 'v' the code begins "a0".
void MakeAdjectiveBeforeTo(CEngine* engine, int16_t i, char c);
void MakeAdverbBeforeTo(CEngine* engine, int16_t i);
// An adjective used as a noun.
int16_t MakeAdjectiveNoun(CEngine* engine, int16_t i);
int16_t MakeNounAndBuildGroup(CEngine* engine, int16_t i);
void MakeAlAdverb(CEngine* engine, int16_t i);
// A negation word: after a verb it marks the verb ('2' at 27) and is left
// without text; else it becomes the adverb "no".
void TranslateNotAdverb(CEngine* engine, int16_t i);

// ---- Code writers ---------------------------------------------------------------------------
// The characters of text over word i's code from position 1.
void SetCodeTemplate(CEngine* engine, int16_t i, const char* text);
// Positions 29, 30 and 1232 of word i.
void SetWordMarks(CEngine* engine, int16_t i, char x, char y, char z);

// ---- Searches and variant fixes ----------------------------------------------------------------
// The partner of correlative word i within the sentence, or 0; b is the
// word before the clause. Reads the lexical stage's token list while it
// exists.
int16_t FindCorrelativePartner(CEngine* engine, int16_t i, int16_t b);
void KeepMarkedAdverbVariants(CEngine* engine, int16_t i);
// Deletes the mark 0xF8 and turns '\' into '>' in the marks of word i's variants.
void CleanVariantMarks(CEngine* engine, int16_t i);
// A call point of the adverbial builder; nothing.
void AdverbialGroupHook(CEngine* engine, int16_t i);

}  // namespace en_es
