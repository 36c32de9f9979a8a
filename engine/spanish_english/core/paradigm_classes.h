// Word primitives: paradigm classes of translation codes, the form setters of
// one class, singular and plural tests, agreement masks, and the translation
// rules of attribute groups, possessives, "well", "not", "born" and
// "any other". Conventions: word_access.h.
//
// Paradigm ranges over the FLEX header h[0..17] (flex_table.h), bounds
// inclusive: noun h[15]..h[16], adjective h[16]..h[16] + 80, pronoun above
// h[16] + 80 up to h[17], verb h[17]..h[17] + h[5]. The ranges touch: h[16] is
// noun and adjective, h[17] pronoun and verb.
// Masks: gender 1 masculine, 2 feminine; number 1 singular, 2 plural;
// animacy 1 inanimate, 2 animate, 3 both.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

int16_t IsNounParadigm(int16_t code);
int16_t IsAdjectiveParadigm(int16_t code);
int16_t IsPronounParadigm(int16_t code);
int16_t IsVerbParadigm(int16_t code);

// 1 when the form text of (code, form) is "&": the paradigm has no such form.
int16_t FormIsMissing(CEngine* engine, int16_t code, int16_t form);
// 1 when the translation's paradigm has no singular (form 1).
int16_t LacksFirstForm(CEngine* engine, const TranslationVariant* translation);

// Every translation of the class's paradigm range gets the form. Adjectives in
// the sentence: the slot's alternatives up to the first that is neither an
// adjective nor a separator. SetExistingNounForm skips paradigms without it.
void SetAdjectiveForm(CEngine* engine, int16_t pos, int16_t form);
void SetPronounForm(CEngine* engine, int16_t pos, int16_t form);
void SetNounForm(CEngine* engine, int16_t pos, int16_t form);
void SetExistingNounForm(CEngine* engine, int16_t pos, int16_t form);

// A noun (or pronoun with a noun paradigm) whose English noun lacks the
// singular / lacks the plural.
int16_t IsPluralOnlyTranslation(CEngine* engine, CWord* word);
int16_t IsPluralOnlyTranslationAt(CEngine* engine, int16_t pos);
int16_t IsSingularOnlyTranslation(CEngine* engine, CWord* word);
// 1 when the English noun at pos has no plural; 0 in the sentence when a
// separator alternative between `second` and `third` leads a noun group.
int16_t LacksEnglishPluralAt(CEngine* engine, int16_t pos);

// The genders with which the noun or pronoun can agree in the singular; 1 when none.
int16_t GetSingularGenderMask(CEngine* engine, int16_t pos);
int16_t GetWordSingularGenderMask(CEngine* engine, CWord* word);
// All three outs are written (0 without a word).
void GetGenderNumberMasks(CEngine* engine, CWord* word, int16_t* gender, int16_t* number, int16_t* animacy);
void GetGenderNumberMasksAlt(CEngine* engine, int16_t pos, int16_t alt, int16_t* gender, int16_t* number,
                             int16_t* animacy);
int16_t GetHomonymAnimacy(CEngine* engine, CWord* word, int16_t reading);
int16_t GetAnimacy(CEngine* engine, CWord* word);
int16_t GetAnimacyAt(CEngine* engine, int16_t pos);

// --- Translation rules ----------------------------------------------------------------

// Joins the attribute group a..e into one word; 1 when joined.
int16_t JoinAttributeGroup(CEngine* engine, int16_t a, int16_t e);
// English possessive for noun-group stack entry g, its noun right after "de"
// or after "de" and a possessive determiner; 1 when a form was set.
int16_t MakePossessiveForm(CEngine* engine, int16_t g);
// 1 when the word at pos is a possessive determiner ("mi", "su"): a
// pronominal adjective translated by the possessive form of a pronoun.
int16_t IsPossessiveDeterminerAt(CEngine* engine, int16_t pos);
// The fixes for '+', ')', 0x16, "well", "not" (0xAD) and "born".
void ApplyWellNotBorn(CEngine* engine, CWord* word);
void ApplyWellNotBornAt(CEngine* engine, int16_t pos);
// "any" + "another" alternatives become "any" + "other", then the slot's
// noun-group resolution runs with the four values.
void MergeAnyOtherAt(CEngine* engine, int16_t pos, int16_t b, int16_t c, int16_t d, int16_t e);

}  // namespace es_en
