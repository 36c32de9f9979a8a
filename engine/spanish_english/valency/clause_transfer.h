// The clause transfer pass and its word rules: once the roles of a clause
// level are known, every word keeps the readings that fit its role, its
// English preposition is chosen from the government of its governor, empty
// "@" prepositions are inserted where English needs one, and a nominal that
// makes one English expression with its predicate is merged into it.
//
// Sentence stage only (0-based CSentence positions); a level outside 0..4
// or a pass without a sentence changes nothing. Every sentence edit goes
// through core/sentence_edits.h, so stored positions follow. Nothing is
// answered; all results are written into readings, translations, slots and
// the clause frames.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// The whole pass over level k; position -1 treats every word, a valid
// position only that word and a preposition just before it (prologue and
// closing run over the whole level in both cases). mode is handed through to
// the word-class and marked-reading rules.
void TransferClause(CEngine* engine, int16_t k, char mode, int16_t position);

// Word classes settled by clause roles.
void NormalizeClauseWords(CEngine* engine, int16_t k);
void ResolveClauseWordClasses(CEngine* engine, int16_t k, char mode);

// Mark rules for words that are not arguments.
void ApplyAdjectiveClauseRules(CEngine* engine, int16_t pos, int16_t k, char mode);
void ApplyAdverbClauseRules(CEngine* engine, int16_t pos, int16_t k);
void ApplyPrepositionClauseRules(CEngine* engine, int16_t pos, int16_t k);
// Clears every alternative of the slot of readings carrying marks that only
// matter before the clause is settled.
void DropMarkedReadingsInSlot(CEngine* engine, int16_t pos);

// Folds the free subject or object noun at position into level k's
// predicate. position is moved back once for every position deleted at or
// before it by the alternatives and marker merges, so a caller that goes on
// at position + 1 reaches the word after the nominal.
void MergeNominalIntoPredicate(CEngine* engine, int16_t k, int16_t& position);

// Prepositions coordinated inside the slot at pos take the government value
// of a like preposition before them (or value, for one like the preposition
// at pos - 1).
void ShareGovernmentValueInSlot(CEngine* engine, int16_t k, int16_t pos, int16_t value);

}  // namespace es_en
