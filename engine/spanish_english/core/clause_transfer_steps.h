// The English rule steps that the clause transfer pass runs per level or
// per word. They belong to the English synthesis; clause_transfer_stand_ins.cpp
// answers for each until its owner lands.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

void TranslateSentenceAdverbs(CEngine* engine, int16_t k);
void TranslateNegatedCoordination(CEngine* engine, int16_t k, int16_t position);
void TranslateNotAtPredicate(CEngine* engine, int16_t k);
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
// Owned and defined by the English synthesis (no stand-in needed).
void TranslateSuchAsAlongWith(CEngine* engine, int16_t pos, int16_t k);
void TranslateBorn(CEngine* engine, int16_t pos, int16_t k);
// Empty hooks; each answers its first argument. ClauseHookNoOp2 gets the
// position before a noun group, the group and the preposition code byte.
CEngine* ClauseHookNoOp(CEngine* engine);
CEngine* ClauseHookNoOp2(CEngine* engine, int16_t before, int16_t group, char* code);

// Test hook: while set, the stand-ins above append "Name(args)" to it.
namespace clause_transfer_log {
void Record(const char* text);
void SetSink(void (*sink)(const char* text));
}  // namespace clause_transfer_log

}  // namespace es_en
