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

// Word i read again as the -ing form of its source word ("studied" as
// "studying"; a word of subclass 'q', '5', 'm' or 'i' keeps its whole text:
// "stop" as "stoping", then "stopping"). The entry found replaces word i's
// translation, paradigms, forms and code; without one, or for a source word
// with a blank or (outside those subclasses) without "-ed", word i gets
// subclass 'p'. A word without a source word (no word id) is left alone.
void LookUpIngForm(CEngine* engine, int16_t i);
// The causative rewrite of -ing word i and of the -ing words i+2, i+4, ...
// it coordinates with: each rewritten word becomes the gerund of its
// participle. false when the rewrite does not apply to i; template is the
// group code the rewrite fills (1536 letters).
bool ConvertCoordinatedIngForms(CEngine* engine, int16_t i, char* templateCode);

}  // namespace en_es
