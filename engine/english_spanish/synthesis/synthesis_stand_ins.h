// Services the synthesis operations call whose owners have not landed:
// government tests and element navigation of the clause analysis, and the
// stranded-preposition and wh-noun tests of later synthesis rules.
// synthesis_stand_ins.cpp gives each a weak default, the least behaviour;
// an owner in the clause stage defines it strongly behind the same
// signature, an owner in this stage deletes the default when it lands.
#pragma once

#include <cstdint>

#include "engine/english_spanish/clause/element_predicates.h"  // IsElementBreak
#include "engine/english_spanish/clause/government_pairs.h"  // GovernsPreposition
#include "engine/english_spanish/clause/clause_transfer_preparation.h"  // BuildElementClitics, AdvanceToCoreElement
#include "engine/english_spanish/clause/transfer_rule_steps.h"  // TranslateNowhere, SetRelativeConnectorParadigm
#include "engine/english_spanish/clause/transfer_services.h"  // SaveVerbElementWords, CollapseCompoundTense, ...
#include "engine/english_spanish/groups/clause_element_agreement.h"  // AgreeElementGroup, FixVerbFormFlags
#include "engine/english_spanish/synthesis/element_transfer_steps.h"  // IsElementVerbChained, FindAgreementElement
#include "engine/english_spanish/synthesis/word_pair_expression.h"  // LookUpWordPairExpression

namespace en_es {

class CEngine;
struct WordRecord;

// The element of a preposition stranded after the verb element; 0 none.
int16_t FindStrandedPreposition(CEngine* engine, int16_t element, int16_t mode);
// 1 when connector element k is a wh-word that stands for a noun.
int16_t IsWhNounConnector(CEngine* engine, int16_t k);

// ---- Element steps of the clause transfer -------------------------------------------
// IsElementVerbChained and FindAgreementElement are declared in
// element_transfer_steps.h.

// ---- Framework and subordinate links: translation texts ----------------------------------
// Keeps word i's invariable translations.
int16_t KeepInvariableTranslations(CEngine* engine, int16_t i);
// Moves particle word i's translation (without its '#', at most 20
// characters; "@" gives "") into text and leaves it "@#".
void TakeConnectorTranslation(CEngine* engine, int16_t i, char* text);
// Word i gets the fixed translation text, keeping a leading comma mark.
void SetTranslationKeepingComma(CEngine* engine, int16_t i, const char* text);

// ---- Clause analysis: element steps of the transfer ---------------------------------
// BuildElementClitics and AdvanceToCoreElement: clause_transfer_preparation.h;
// TranslateNowhere and SelectVerbVariantsByComplement (the verb's '^'
// variants for a complement marked 0xB8): transfer_rule_steps.h.

// ---- Clause transfer: services of later synthesis rules and the clause analysis ----
// The Spanish preposition the government letter calls for before element k
// (text kWordTranslationSize bytes); 1 when a text was found or made.
int16_t GetGovernedPreposition(CEngine* engine, unsigned char letter, int16_t k, int16_t* value, char* text,
                               int16_t flags);
// The preposition of the object element k of the verb whose code is given;
// 1 when one was chosen.
int16_t ChooseVerbObjectPreposition(CEngine* engine, const char* code, int16_t* value, char* text, int16_t k);
// Element k's modal keeps its variants marked 0x0F; its 1083 becomes 'a'.
void SelectMarkedElementVariants(CEngine* engine, int16_t k);

}  // namespace en_es
