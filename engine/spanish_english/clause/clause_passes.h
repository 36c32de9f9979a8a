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
void RunPhraseRules(CEngine* engine);
// Works on entry subClauseCur and moves subClauseCur to the previous entry.
void AnalyzeSubClause(CEngine* engine);
void AnalyzeClauseStructure(CEngine* engine);
// Folds the coordinated and compared words of level k into single positions
// (the phrase-structure rules run first); repeats while the level shrinks.
// Defined in coordination_frame.cpp; a level outside 0..4 changes nothing.
void TranslateCoordination(CEngine* engine, int16_t k);
// Analyses level k and, in mode 0, writes its English.
void SynthesizeClause(CEngine* engine, int16_t k, char mode);
// The English fix-ups at the end of every clause.
void FinishEnglishSentence(CEngine* engine);

// --- Valency services the clause store uses -------------------------------------------
// 1 when a finite row of a and a row of b can share person, number and gender.
int16_t PersonsCompatible(CEngine* engine, CWord* a, CWord* b);
// 1 when rows of a and b agree on the given columns (-1 none); both words are
// then narrowed to the agreeing rows. 0 and no change otherwise.
int16_t AgreeOnColumns(CEngine* engine, CWord* a, CWord* b, int16_t c1, int16_t c2, int16_t c3, int16_t c4);

}  // namespace es_en
