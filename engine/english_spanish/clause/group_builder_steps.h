// Small steps that the group builders, the main pass and the transfer call to
// fix one word's reading or translation, the hooks that stay in their call
// sequences, and the article marks of noun groups.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// ---- Hooks: each changes nothing ----------------------------------------------------
void VerbTransitivityHook(CEngine* engine, int16_t i, char letter, int16_t flag);
void ConnectorGroupHook(CEngine* engine, int16_t a, int16_t b);
void ModalWordHook(CEngine* engine, int16_t i);
void NegationGroupHook(CEngine* engine);
void DeterminerWordHook(CEngine* engine, int16_t i);
void GroupRuleHook(CEngine* engine, int16_t a);
void GroupRuleHook2(CEngine* engine, int16_t a);

// ---- Forwarding steps and filters ----------------------------------------------------
void ResolvePendingGroupHead(CEngine* engine, int16_t g);
// Word i keeps only its fixed-text variants (paradigm 32000).
void KeepFixedTextVariants(CEngine* engine, int16_t i);
void KeepFixedTextVariantsAlt(CEngine* engine, int16_t i);
void KeepAdjectiveTranslationsStep(CEngine* engine, int16_t i);
void KeepNounTranslationsStep(CEngine* engine, int16_t i);
// Word i keeps its variants marked '}', '_', 0xF8 or '\'.
void SelectMarkedVariantText(CEngine* engine, int16_t i);
// Position 15 of word i becomes 'C'.
void SetWordMark15(CEngine* engine, int16_t unused, int16_t i);
// Position 27 of the code becomes blank unless it holds one of "123456".
void ClearInvalidPersonDigit(CEngine* engine, char* code);

// ---- Rule steps ---------------------------------------------------------------------
// The pronoun "one" at word a: "uno", or "hay que" with the verb after it.
void MakeOnePronoun(CEngine* engine, int16_t a);
// The connector at word a with the code c rendered "para".
void TranslateParaConnector(CEngine* engine, int16_t a, const char* c);
// Relative and interrogative "who"/"whose": "de qui\xA0n" or "quien".
void TranslateQuien(CEngine* engine, int16_t a);
// The person noun at word head, in a group from word from: "persona".
void TranslateAsPersona(CEngine* engine, int16_t head, int16_t from);
// Run on every word before the groups are built: a participle reading gets
// 'n' at 16 and position 9 copied to 113.
void PrepareParticipleWord(CEngine* engine, int16_t i);

// ---- Article marks of noun groups -------------------------------------------------------
// Walks words first..last of a noun group and sets the article mark (1341) of
// the group head's code; may glue "de ", "un ", "el " to words' translations.
void DetermineArticleMark(CEngine* engine, int16_t first, int16_t unused, int16_t last, char* code);
// Sets the code's article mark from the letter by precedence.
void MergeArticleMark(CEngine* engine, char* code, char letter);
// For a quantifier word k: merges *letter into k's own code and resets it.
void MergeQuantifierMark(CEngine* engine, int16_t k, char* letter);
// Writes the final mark of head word k into the code.
void ApplyArticleMark(CEngine* engine, int16_t k, char* code, char letter);
// Rewrites noun a after the determiner or quantifier b into the fixed text
// "de" and its Spanish forms.
void MakePartitiveNoun(CEngine* engine, int16_t a, int16_t b);

}  // namespace en_es
