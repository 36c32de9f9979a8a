// The rules of argument_touches.cpp that other files call.
#pragma once

#include <cstdint>

#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/valency/relative_clauses.h"

namespace es_en {

void MoveParticleAndPunctuateInfinitives(CEngine* engine, int16_t k);
void MoveObjectPronounIntoVerbGroup(CEngine* engine, int16_t k);
void InsertComplementArticle(CEngine* engine, int16_t k);
void AdjustPersonalAArgument(CEngine* engine, int16_t k);
// Empty hooks; each answers its first argument. ClauseHookNoOp2 gets the
// position before a noun group, the group and the preposition code byte.
CEngine* ClauseHookNoOp(CEngine* engine);
CEngine* ClauseHookNoOp2(CEngine* engine, int16_t before, int16_t group, char* code);
// The synthesis hook before the phrase rules; does nothing, answers engine.
CEngine* PhraseHookNoOp(CEngine* engine);
// Removes the subject of an infinitive relative clause (synthesis service).
void SilenceInfinitiveSubject(CEngine* engine, int16_t k, int16_t a, int16_t h);

}  // namespace es_en
