// The readings of an English -ing word: each keeps the fitting Spanish
// translations, adds the auxiliaries ("estando", "siendo", "sido", the stems
// "h" of haber and "est" of estar), rewrites the word's code and records the
// reading's letter in the caller's result letter.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/engine.h"

namespace en_es {

void TranslateIngAsTransitiveVerb(CEngine* engine, int16_t i, char* result);
void TranslateIngAsIntransitiveVerb(CEngine* engine, int16_t i, char* result);
void TranslateIngAsAdverbial(CEngine* engine, int16_t i, char* result);
// w: the word the infinitive follows (0 or below: none).
void TranslateIngAsInfinitive(CEngine* engine, int16_t i, char* result, int16_t w);
// sb: the skip boundary of the clause.
void TranslateIngAsGerund(CEngine* engine, int16_t i, char* result, int16_t sb);
void TranslateIngAsAdjective(CEngine* engine, int16_t i);
void TranslateIngAsNoun(CEngine* engine, int16_t i, char* result);
void TranslateIngAsVerbalNoun(CEngine* engine, int16_t i, char* result);
void ResolveIngNounOrAdjective(CEngine* engine, int16_t i, char* result);
void ResolveIngVerbalNoun(CEngine* engine, int16_t i, char* result, int16_t kind);
bool KeepIngVerbReading(CEngine* engine, int16_t i, char* result);

// The participle w that follows an -ing word i.
void MakeParticipleWord(CEngine* engine, int16_t w, int16_t i);
// The code of a non-finite group headed by verb word w (1536 letters).
void MakeNonFiniteGroupCode(CEngine* engine, int16_t w, char* code);
char ChooseVerbalNounLetter(CEngine* engine, int16_t i, int16_t flag, int16_t j);
// The verb and adjective items of word i get the participle form; with fix
// they become fixed text, without keep they lose their first three letters.
void InflectVariantsForForm(CEngine* engine, int16_t i, int16_t keep, int16_t fix);

}  // namespace en_es
