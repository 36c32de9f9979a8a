// Spanish word forms from the inflection paradigms, the form codes of a
// word's verb items, and the verb-usage and complement choices among its
// translation variants: the synthesis stage's rules. The earlier stages reach
// them through the hooks of core/later_rules.h and core/synthesis_hooks.h;
// the limits and fixed form codes are in core/word_form_limits.h.
//
// Word indexes are 1-based; an invalid index changes nothing. Texts are
// engine text (code page 850) and are cut at their limits: 1024 characters a
// translation or word form, 127 an item.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/word_form_limits.h"

namespace en_es {

class CEngine;

// ---- Word forms ----------------------------------------------------------------

// The word form of the stem in out (kWordFormSize bytes): paradigm 32000
// copies the stem; a missing form is the stem and "&" ("&" alone with
// kFormMissingAlone); a form the paradigm lacks is the stem alone.
void BuildWordForm(CEngine* engine, const char* stem, int16_t paradigm, int16_t form, char* out, uint32_t options);
// 1 when the paradigm has the form (32000 has every form).
int16_t HasWordForm(CEngine* engine, int16_t paradigm, int16_t form);
// Realises every item of the text (in place, 1024 characters) whose slot is
// below *count and not 0: markers, TAB and '&' stay, the processed items'
// paradigms become 32000 and their forms 0. No item processed gives "#".
void InflectTranslation(CEngine* engine, char* text, int16_t* paradigms, int16_t* forms, int16_t* count);
// InflectTranslation on word i's translation and arrays, 32 items.
void GetWordInflected(CEngine* engine, int16_t i);

// ---- Items by paradigm and their form codes -------------------------------------
// The 1-based number of word i's first item from item after + 2 on (after -1:
// from the first) whose paradigm lies in lo..hi; 0 when none or i is invalid.
// The 32nd slot, which may hold the word id, never matches.
int16_t FindVariantInParadigmRange(CEngine* engine, int16_t i, int16_t lo, int16_t hi, int16_t after);
// The same over the verb paradigms.
int16_t FindVerbVariant(CEngine* engine, int16_t i, int16_t after);
// Sets the form code of every verb item of word i to n, keeping the items'
// +2000 flag and their +1000 flag unless n brings its own. Words with 'Z' or
// 'H' at 1136 or 'H' at 1104 keep their items of form 61.
void SetWordFormCode(CEngine* engine, int16_t i, int16_t n);
void SetWordFormCodeExceptForm61(CEngine* engine, int16_t i, int16_t n);
// Shifts the form code of the first verb item of every variant of word i by
// c (the arrays only; the text stays).
void ShiftVerbFormCodes(CEngine* engine, int16_t i, int16_t c);
// on > 0 adds the +1000 (pronominal) flag to the first item of every variant
// of word i whose paradigm is above 400 and not fixed text; on < 0 takes it
// off; 0 changes nothing.
void SetPronominalFormFlag(CEngine* engine, int16_t i, int16_t on);

// ---- Verb usage and complement kinds --------------------------------------------
// Keeps the variants of complement kind 0..5 and writes its letter at 1228;
// 1 when a variant had the kind's marker or the usage fall-back ran.
int16_t SelectComplementVariants(CEngine* engine, int16_t i, int16_t kind);
// Drops the variants of kind 0..5, or of kinds 0 to 4 for kind 6; 0 when
// word i is not changeable.
int16_t DropComplementVariants(CEngine* engine, int16_t i, int16_t kind);
// Keeps the variants of the transitive or intransitive use, drops the '='
// ones and sets the reflexive flag of the '|' variants' verb items; 1 when a
// '|' variant was there.
int16_t SelectVerbUsageVariants(CEngine* engine, int16_t i, int16_t transitive);
int16_t SetVerbUsage(CEngine* engine, int16_t i, char letter, int16_t drop);
// Records the usage letter at 1333 (apply 0) or applies it, or the recorded
// one for '-' (apply 1). 't' and 'i' also drop the complement variants.
int16_t SetVerbTransitivity(CEngine* engine, int16_t i, char letter, int16_t apply);

}  // namespace en_es
