// The clause structure pass and the sub-clause analysis: which sub-clauses of
// the current clause are embedded in the one before them (relative and
// complement clauses, clauses between dashes or brackets, coordinated
// continuations, governed infinitives and gerunds), and their folding into
// one sentence position whose alternatives stand in English output order.
//
// AnalyzeSubClause and AnalyzeClauseStructure are declared in
// clause_passes.h (the clause driver calls them). Positions are sentence
// positions, -1 none; levels 0 (the host) and 1 (the embedded sub-clause) of
// the clause store are used. Nothing is reported: a sub-clause that no rule
// attaches stays in the table for the driver.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"

namespace es_en {

class CEngine;

// The sub-clause set off by dashes or brackets: the position where it starts
// (writing an entry index through entry where the rule names one), or -1 when
// there is nothing to start (entry may still have been written).
int16_t FindInsertedClause(CEngine* engine, int16_t* entry);
// 1 when the words at a and b can be the same kind of word; with exactly one
// common part of speech both keep only readings of it.
int16_t ClassesAgree(CEngine* engine, int16_t a, int16_t b);
// Puts the words strictly between the verbs of entries subClauseCur - 1 and
// subClauseCur into English order for level k; frame slot 0 says which of
// them are controlled arguments.
void ReorderWordsBetweenVerbs(CEngine* engine, int16_t k, ValencySlot* frame);

// --- Services of the valency and synthesis rules this pass calls ---------------------
// (the synthesis lead rule is reached through core/stage_hooks.h)

}  // namespace es_en
