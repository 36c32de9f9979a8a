// Steps on words and clause elements that the Spanish transfer calls to
// settle Spanish forms: a word moved behind a pronoun, "hay que", the verb
// variants of a chain or of a marked complement, an empty auxiliary merged
// into its main verb, "en ninguna parte", pronoun forms and the relative
// connector paradigms.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Paradigms the steps give.
inline constexpr int16_t kEstarParadigm = 907;             // the stem "est"
inline constexpr int16_t kPluralRelativeParadigm = 728;    // relative connector after 'p' at 5
inline constexpr int16_t kSingularRelativeParadigm = 727;  // relative connector with 0xA1 at 2

// With word a + 2 a pronoun ('m' at 1): word a ends up behind it.
void MoveWordAfterPronoun(CEngine* engine, int16_t a);
// The verb group of the infinitive after "to" (f the word before, t the
// verb), "hay que" after a 'j' word with 'w' at 5; *end and *end2 get the
// group's head word.
void TranslateHayQue(CEngine* engine, int16_t f, int16_t t, int16_t* end, int16_t* end2);
// Over words a..e from e down: the last verb drops its ']' variants, every
// earlier one its '^' variants and keeps its ']' ones when it has any.
void SelectChainVerbVariants(CEngine* engine, int16_t a, int16_t e);
// The verb of element i keeps its '^' variants when a complement word marked
// 0xB8 goes with it (elements up to n).
void SelectVerbVariantsByComplement(CEngine* engine, int16_t i, int16_t n);
// 1 when an auxiliary of element k with an empty translation (paradigm 902)
// was merged into the main verb; *form gets the first verb's form code.
int16_t CollapseEmptyAuxiliary(CEngine* engine, int16_t k, int16_t* form, int16_t flags);
// Unless W(k) has '0' or blank at 27: every 'd' word with '2' at 5 of the
// elements after k up to last becomes "en ninguna parte".
void TranslateNowhere(CEngine* engine, int16_t k, int16_t last);
// From word last down to first: the first word with a special pronoun form
// item gets the forms SelectPronounForm gives for number c and gender d.
void SetPronounVariantForms(CEngine* engine, int16_t first, int16_t last, char c, char d);
// Word a gets 'r' at 6 and form 1 for its first item.
void MarkFirstPersonPronoun(CEngine* engine, int16_t a);
// A relative connector W(k) ('j' at 1) gets paradigm 728 or 727 with form 1
// and an empty text, and the agreement number and gender.
void SetRelativeConnectorParadigm(CEngine* engine, int16_t k, char number, char gender);

}  // namespace en_es
