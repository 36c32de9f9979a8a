// Services of other stages that the noun-group rules call, declared here with
// their owners' signatures: the alternative searches of the clause analysis,
// the preposition class filter of the clause rules and two synthesis rules.
// Each owner defines its own.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// --- Clause analysis --------------------------------------------------------------
// Steps j over a nested part (grammar-code 407 digit); 0 when no alternative
// follows.
int16_t FilterByNestingLevel(CEngine* engine, int16_t position, int16_t& j);
// The last alternative after j of the noun group begun at j (j when none).
int16_t TestGroupAlternatives(CEngine* engine, int16_t position, int16_t j);
// The leftmost alternative before j that still belongs to the group ending
// at j (j when none).
int16_t ScanModifiersLeft(CEngine* engine, int16_t position, int16_t j);
// The nearest alternative left of participle alternative j that is a noun
// agreeing with it, or -1.
int16_t FindAgreeingNounAlternative(CEngine* engine, int16_t position, int16_t j);

// --- Clause rules -------------------------------------------------------------------
// Keeps the word's readings marked for the preposition class.
void KeepHomonymsForPrepositionClass(CEngine* engine, CWord* word, char classLetter);

// --- English synthesis ----------------------------------------------------------------
// The noun-group rules (age, name) run last by ResolveCode16PVerb.
void TranslateNameOldOf(CEngine* engine, int16_t k);
// An object slot of subCode '<' becomes the English subject; run last by
// ResolveComparisonPattern.
void PromoteMarkedObjectToSubject(CEngine* engine, int16_t k);

}  // namespace es_en
