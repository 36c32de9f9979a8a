// The Spanish side of a noun group: order, articles, "de" phrases,
// quantifiers and numerals, agreement of every modifier to the head; the
// agreement of word variants and of whole noun elements (with a trial
// transfer on a copy), relative antecedents, the personal "a", verbal noun
// heads and participles after a noun.
//
// Element indexes are 1-based clause elements of the current level; word
// indexes are 1-based, an invalid index reads the sentinel record. Rule
// steps answer 1 for done or true and 0 otherwise.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/agreement.h"

namespace en_es {

class CEngine;

// Transfer flags of TransferNounGroup.
inline constexpr int16_t kNounGroupNormal = 1;
inline constexpr int16_t kNounGroupTrial = 2;

// ---- Noun-group transfer ---------------------------------------------------------
// Transfers element *k's noun group (flags 1 normal, 2 trial: agreement and
// order only, no articles, no neighbour marks). Runs once per element: a
// head marked 'Y' at 1345 is left alone. *k is not changed. Answers 1 when
// the group was transferred.
int16_t TransferNounGroup(CEngine* engine, int16_t* k, int16_t flags);
// The "tan"/"tanto" rule of the group a..b, then (unless flags bit 1) the
// indefinite article into buffer (8 bytes) and (unless flags bit 2) the
// article letter at 1346 of code (when given).
void ApplyGroupDeterminers(CEngine* engine, int16_t a, int16_t b, char gender, char number, char* buffer,
                           char* code, int16_t flags);
// Variant choice of pre-modifier m of the group starting at a, noun n.
void PrepareModifierVariants(CEngine* engine, int16_t a, int16_t m, int16_t n);
// The next member of k's coordination up to element e, or e + 1.
int16_t NextCoordinatedElement(CEngine* engine, int16_t k, int16_t e);
// Steps *i past a nested coordination that begins there; 0 when e is passed.
int16_t SkipNestedCoordination(CEngine* engine, int16_t* i, int16_t e);
// The element after a, past a nested coordination at a; b + 1 past b.
int16_t NextElementSkippingCoordination(CEngine* engine, int16_t a, int16_t b);
// The article letter of an article text ("el " '1' .. "de " 'a'); 0 none.
char ArticleLetterTable(const char* text);

// ---- Agreement of variants --------------------------------------------------------
// Re-inflects the form codes of word i's items to number ('e'/'m') and
// gender ('m'/'f'); variants with a noun item agree with their own noun.
// The last three values have no effect (callers pass 0, 0, 1). Works on the
// token while the lexical token list exists.
void SetVariantAgreement(CEngine* engine, int16_t i, char number, char gender, int a, int b, int c);
void AgreeWordVariants(CEngine* engine, int16_t i, AgreementFeatures value);

// ---- Agreement of noun elements ---------------------------------------------------
// The agreement element k would get, from a trial transfer whose changes
// are all undone; numberCode 0 singular, '1' plural. letters (2 bytes, or
// null) receive the article letter and the trial letter.
void ProbeNounGroupAgreement(CEngine* engine, int16_t k, int16_t numberCode, AgreementFeatures* slot0,
                             AgreementFeatures* slot1, char* letters);
// Fixes and writes noun element *k's agreement once; a is the number flag
// (0 or 1), code the governing code (position 16 read), flags bit 1 skips
// the coordination and question rules.
void ApplyNounElementFeatures(CEngine* engine, int16_t* k, int16_t a, int16_t unused1, int16_t unused2,
                              const char* code, int16_t flags);
// Transfers noun element k and turns it into an adverbial element.
void TransferNounElement(CEngine* engine, int16_t k);
// Writes the number form code into slot 0 of element k's head.
void SetElementNumber(CEngine* engine, int16_t k, int16_t numberCode);
// The agreement of element k (a trial when it is not transferred yet).
void ReadNounElementAgreement(CEngine* engine, int16_t k, AgreementFeatures* value);
// The antecedent of relative element j of clause element e, searched from
// element a leftwards; a when none (found 0).
int16_t FindRelativeAntecedent(CEngine* engine, int16_t a, int16_t e, int16_t j, int16_t* found, char* number,
                               char* mark, int16_t* coordination);
// Gives relative element j its antecedent's agreement (value in/out).
void AgreeRelativeWithAntecedent(CEngine* engine, int16_t e, int16_t j, int16_t* antecedent,
                                 AgreementFeatures* value, int16_t* found);
// Settles the number of a head marked 'r' at 4 by its number variants.
void ResolveMarkedNounNumber(CEngine* engine, int16_t k, int16_t plural, int16_t singular);

// ---- Verbal noun heads and participles -------------------------------------------
// A verb form used as a noun (1140 'g') becomes an infinitive or "el que" +
// a finite form; 0 when the head has no infinitive item.
int16_t TransferVerbalHead(CEngine* engine, int16_t k);
// The person form a possessor word selects (8..13).
int16_t SelectVerbalFormCode(CEngine* engine, int16_t i);
// Agreement of participle or gerund w (element e) after a noun.
int16_t TransferParticipleModifier(CEngine* engine, int16_t w, int16_t e, AgreementFeatures value);

}  // namespace en_es
