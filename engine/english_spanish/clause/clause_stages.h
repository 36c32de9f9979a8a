// The clause stage's rule stages, passes and checks that its files call
// across one another: the element passes of the preparation, the pre-rules,
// stages and shared steps of the rule set, the variant checks and completion
// passes and the preparation of a piece for the transfer.
//
// Element and word indexes are 16-bit; an index outside the clause or the
// sentence fails every test.
#pragma once

#include <cstdint>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/core/group_transfer.h"

namespace en_es {

class CEngine;
struct WordRecord;
struct AlternativesList;

// ---- Clause preparation: steps and passes --------------------------------------------

// The passes over the element list after the element-building loop.
void RunClauseElementPasses(CEngine* engine);
void SetElementAgreementLetters(CEngine* engine, int16_t a);
void TranslateMannerNoun(CEngine* engine);
// Appends the phrase just scanned as the last element.
void AppendPhraseElement(CEngine* engine, int16_t unused);
void NominaliseWord(CEngine* engine, int16_t a, int16_t b, char* out, int16_t flag);
// 1 after transferring element *k as a time phrase of the kind.
int16_t TransferTimePhraseElement(CEngine* engine, int16_t* k, int16_t kind);
// Element k becomes an infinitive and leaves the predicate list (p = 0: the
// list stays).
int16_t MergePredicateAsInfinitive(CEngine* engine, int16_t k, int16_t p, int16_t* out, int16_t* predicateCount);
// Element b becomes a complement of predicate m.
int16_t MergePredicateAsComplement(CEngine* engine, int16_t m, int16_t b);

// ---- Rule set: pre-rules, stages and shared steps --------------------------------------

void ApplyParentheticalSayRule(CEngine* engine, ClauseFrame* frame);
void ApplyDemonstrativeThatRule(CEngine* engine, ClauseFrame* frame);
void ApplyDoublePrepositionRule(CEngine* engine, ClauseFrame* frame);
// Each stage answers the stage that follows.
ClauseStage RunLevelStartRules(CEngine* engine, ClauseFrame* frame);
ClauseStage RunLevelEntryRules(CEngine* engine, ClauseFrame* frame);
ClauseStage RunConnectorScan(CEngine* engine, ClauseFrame* frame);
ClauseStage RunLevelBody(CEngine* engine, ClauseFrame* frame);
ClauseStage RunBoundarySearch(CEngine* engine, ClauseFrame* frame);
// The boundary search's candidate rule for a noun element k after a comma
// or conjunction: updates the frame's candidates (boundary_search.cpp).
void ApplyNounAfterSeparatorRule(CEngine* engine, ClauseFrame* frame, int16_t k);
// The main-clause predicate loop, entered from the level body at level 1.
ClauseStage RunMainClauseLoop(CEngine* engine, ClauseFrame* frame);
// Walking the predicates from pred on: the element before a following
// predicate has 'V' at 1327, or comma-separated members before it end in a
// conjunction.
bool IsConjoinedWithNextPredicate(CEngine* engine, int16_t pred);
// The stretch from Pe(pred) to the next predicate can hold a plain
// coordination: balanced brackets, no connector.
bool IsPlainCoordinationStretch(CEngine* engine, int16_t pred);
// The connector and infinitive rule on element u; 1 when it re-cut the clause.
int16_t SplitConnectorInfinitive(CEngine* engine, int16_t u, int16_t pred, int16_t previousClauseEnd,
                                 int16_t clauseLastWord);
// Element k's word gets 0xAF at 3 and the governing word its complement
// variants (code: not read).
void MarkIntroducedClause(CEngine* engine, int16_t k, int16_t pred, const char* code);
// The verb at or before element k becomes the stem "lament".
void TranslateAsLamentar(CEngine* engine, int16_t k, int16_t pred, int16_t mode);
// Element k - 1 is a plain noun (not 0xEF at 9, not '(' at 29, not
// subclass 'g'), unless the level is a "j" connector level with 0xA8 at 2
// (nested_levels.cpp).
bool PrecededByPlainNoun(CEngine* engine, int16_t k);
// 'f' when nothing was done.
char TryInfinitiveComplement(CEngine* engine, int16_t k, int16_t j, int16_t last, int16_t* out,
                             int16_t* predicateCount);
// The current level absorbs the next predicate: shift, *n and levelPredicate
// rise by one and the level is prepared again.
void AdvanceLevelPredicate(CEngine* engine, int16_t* n, int16_t* predicateCount, int16_t* out);
void FindLevelIntroducer(CEngine* engine, int16_t from, int16_t floor, int16_t* out, char mode, const char* analysis,
                         int16_t verbElement, int16_t predicate);
// 1 when it rewrote the clause.
int16_t ApplyDeterminerPredicateRule(CEngine* engine, int16_t e);
bool IsWhConnectorElement(CEngine* engine, int16_t k);

// ---- Variant checks and completion passes ------------------------------------------------

// Settles the piece's introducer (the answer; 0 none); flags 4 asks for an
// implicit subject (variant_check.cpp).
int16_t CheckClauseVariant(CEngine* engine, ClauseVariant* variant);
// true when word codes were rewritten and the clause must be analysed again.
bool CheckClauseVariants(CEngine* engine, SpanList* list, int16_t previousClauseEnd);
void ProcessPieceChain(CEngine* engine, int16_t first, SpanList* list);
void AdjustPieceIntroducers(CEngine* engine, SpanList* list);
void LinkWhClauses(CEngine* engine, SpanList* list);
void CopyAntecedentIntoPlaceholder(CEngine* engine, ClauseVariant variant);

// ---- Preparation of a piece for the transfer -----------------------------------------------

void TranslateOpeningGerunds(CEngine* engine, int16_t s);

}  // namespace en_es
