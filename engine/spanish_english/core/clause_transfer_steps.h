// The English rule steps that the clause transfer pass runs per level or
// per word, declared with their owners' signatures. Those the valency stage
// reaches through core/stage_hooks.h (negated coordination, the negation at
// the predicate, "born") are declared with their owners in the synthesis.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

void TranslateSentenceAdverbs(CEngine* engine, int16_t k);
void TranslateThoseTheOne(CEngine* engine, int16_t k);
void MoveParticleAndPunctuateInfinitives(CEngine* engine, int16_t k);
void MoveObjectPronounIntoVerbGroup(CEngine* engine, int16_t k);
void TranslateNotEvenNeither(CEngine* engine, int16_t pos, int16_t k);
void TranslateRelativeThat(CEngine* engine, int16_t k);
void TranslatePossessivePronoun(CEngine* engine, int16_t k);
void TranslateReflexivePronoun(CEngine* engine, int16_t slot, int16_t k);
void TranslateSubjectSlotPronoun(CEngine* engine, int16_t slot, int16_t k);
void InsertComplementArticle(CEngine* engine, int16_t k);
void AdjustPersonalAArgument(CEngine* engine, int16_t k);
void TranslateSomeOnlyLater(CEngine* engine, int16_t k, int16_t pos, int16_t value);
void SelectPolarityReadings(CEngine* engine, int16_t pos, int16_t k, char mode);
void SelectAdverbPolarityReadings(CEngine* engine, int16_t pos, int16_t k);
// The particle "to" before governed infinitives; y -1 or the predicate.
void InsertInfinitiveTo(CEngine* engine, int16_t k, int16_t y);
// Owned and defined by the English synthesis.
void TranslateSuchAsAlongWith(CEngine* engine, int16_t pos, int16_t k);
// Empty hooks; each answers its first argument. ClauseHookNoOp2 gets the
// position before a noun group, the group and the preposition code byte.
CEngine* ClauseHookNoOp(CEngine* engine);
CEngine* ClauseHookNoOp2(CEngine* engine, int16_t before, int16_t group, char* code);

}  // namespace es_en
