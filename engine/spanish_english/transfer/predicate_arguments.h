// The arguments of a clause level's predicate: its subject, the unstressed
// object pronouns before it, the prepositional phrases its government frames
// take, and the clause-government entry of a folded clause that opens the
// level. The clause analysis runs AssignPredicateArguments for each level;
// the clause synthesis calls the detectors, the subject search and the frame
// binding before it builds the English clause.
//
// k is a clause level 0..4 (any other level does nothing and answers none);
// positions are 0-based sentence positions, -1 none; a variant is an
// alternative of the predicate's slot, -1 its current one. Results go to the
// level's slots of the clause store (core/clause_store.h) and to the
// predicate's government frames.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/clause_area.h"

namespace es_en {

class CEngine;
class CHomonym;

// Collects up to three subject candidates of level k's predicate into the
// level's subject slots, narrows them to one and copies it to out (word -1
// when there is none). Slot 0 then holds the subject and slots 1 and 2 are
// empty (or all three are empty). noCliticRules non-zero leaves out the
// clitic-context rules. The predicate must be a valid position.
GroupSlot* MatchPredicateSubject(CEngine* engine, GroupSlot* out, int16_t k, int16_t noCliticRules);

// Look left of the predicate for a reflexive ('R'), direct-object ('P') or
// indirect-object ('I') clitic pronoun of the variant and record it in the
// level's clitic slots; true / 1 when one was recorded.
bool DetectReflexiveClitic(CEngine* engine, int16_t k, int16_t variant);
int16_t DetectDirectObjectClitic(CEngine* engine, int16_t k, int16_t variant);
int16_t DetectIndirectObjectClitic(CEngine* engine, int16_t k, int16_t variant);

// Candidate group, clitics, objects and subject of level k; sets levelFlags[k]
// (2 with a subject, 4 without, plus 1 with a reflexive clitic).
void AssignPredicateArguments(CEngine* engine, int16_t k);

// Writes the position of each prepositional noun of level k (outside paired
// commas) into the predicate's government frames that take it.
void ScanWordsAfterPredicate(CEngine* engine, int16_t k);
// 1 when x was written into at least one frame.
int16_t MarkPrepositionalGovernment(CEngine* engine, int16_t k, int16_t x);
// The OR of the flag words of the frames the scan would fill (nothing written).
int16_t CollectWordFlagsAfterPredicate(CEngine* engine, int16_t k);
int16_t CollectGovernmentFlagsForWord(CEngine* engine, int16_t k, int16_t x);

// Writes an object clitic right before the predicate into the accusative
// ('A') government frames of the predicate's verb readings.
void BindCliticsToAccusativeFrames(CEngine* engine, int16_t k);
// For a level opened by a folded clause: keeps in each predicate reading the
// one clause-government entry that fits the clause, and copies it to the
// level's openerFrame.
void SelectOpenerFrames(CEngine* engine, int16_t k);
void MatchOpenerFrameEntries(CEngine* engine, int16_t k, int16_t p, CHomonym* reading);
// The clause synthesis driver's names of the two binding passes.
void BindAccusativeCliticFrames(CEngine* engine, int16_t k);
void ApplyOpenerGovernment(CEngine* engine, int16_t k);

}  // namespace es_en
