// The passes and services of other rule folders that the clause drivers and
// the clause store call by name, declared with their owners' signatures.
#pragma once

#include <cstdint>

// DelimitSubClause, OpenEmbeddedClause; FindClauseSubject and the searches.
#include "engine/spanish_english/clause/sub_clause_bounds.h"
#include "engine/spanish_english/clause/subject_search.h"
// RecognizePhrasesInClause, RecognizePhraseAtClauseVerb (the lexical stage).
#include "engine/spanish_english/lexical/multiword_expressions.h"

namespace es_en {

class CEngine;
class CWord;

// --- Analysis passes of a clause, in the drivers' order --------------------------------
void TranslateFixedExpressions(CEngine* engine);
// The table gets one entry per verb of start..end up to the first delimiter.
void CollectSubClauses(CEngine* engine, int16_t start, int16_t end);
// The table rebuilt from the finite verbs of start..end only.
void CollectFiniteSubClauses(CEngine* engine, int16_t start, int16_t end);
void TranslateTimeAdverbials(CEngine* engine);
// Works on entry subClauseCur and moves subClauseCur to the previous entry.
void AnalyzeSubClause(CEngine* engine);
void AnalyzeClauseStructure(CEngine* engine);
// Folds the coordinated and compared words of level k into single positions
// (the phrase-structure rules run first); repeats while the level shrinks.
// Defined in coordination_frame.cpp; a level outside 0..4 changes nothing.
void TranslateCoordination(CEngine* engine, int16_t k);

}  // namespace es_en
