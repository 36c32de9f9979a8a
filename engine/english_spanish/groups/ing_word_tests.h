// The small toolkit of the -ing rules: letter tests on grammar codes, the
// accessors of a variant list, the neighbour tests the rules share, the
// extension of a nominal group over prepositional groups.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"

namespace en_es {

// Cursors on the neighbours of an -ing word (a word index; 0 or below is the
// sentinel slot).
void SetPrevWordCursor(CEngine* engine, int16_t i);
void SetNextWordCursor(CEngine* engine, int16_t i);

// 1 <= p <= 1536 and code position p of the record is c.
bool IsCodeCharAt(const WordRecord* record, int16_t p, char c);

// Variant lists of a word record.
void LoadWordAlternatives(AlternativesList* list, WordRecord* record);
void StoreWordAlternatives(const AlternativesList* list, WordRecord* record);
const char* GetAlternativeText(const AlternativesList* list, int k);
int16_t& GetAlternativeParadigmRef(AlternativesList* list, int k);
int16_t& GetAlternativeFormRef(AlternativesList* list, int k);

// Logical letter 5 of the code (or of word i's code) in a set.
bool IsSubtypeDymh45D(CEngine* engine, const char* code);
bool IsSubtypeHl46Code(CEngine* engine, const char* code);
bool IsSubtypeGyzmCode(CEngine* engine, const char* code);
bool IsSubtypeWh26Code(CEngine* engine, const char* code);
bool IsSubtypeGyzm(CEngine* engine, int16_t i);
bool IsSubtypeJ23(CEngine* engine, int16_t i);
bool CodeHasAAt115(CEngine* engine, const char* code);
bool CodeHasIAt115(CEngine* engine, const char* code);
bool CodeHasAAt114(CEngine* engine, const char* code);

// Neighbour tests of the -ing rules.
bool IsVerbOrStopAt(CEngine* engine, int16_t i);
bool IsVerbOrPointAt(CEngine* engine, int16_t i);
int16_t NounFeatureScore(CEngine* engine, int16_t i);  // 0, 1 or 2
bool MatchesVerbPatternA(CEngine* engine, const char* code);
bool MatchesVerbPatternB(CEngine* engine, const char* code);
bool IsNounBeforeGroupAt(CEngine* engine, int16_t i);
bool HasLaterIngCoordination(CEngine* engine, int16_t i);
// The end of the nominal group after preposition i, extended over the
// prepositional groups that follow; 0 when no group follows.
int16_t ExtendPrepositionalGroup(CEngine* engine, int16_t i);

}  // namespace en_es
