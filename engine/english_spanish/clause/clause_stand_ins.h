// The services the clause stage calls and later owners define: the Spanish
// transfer and synthesis, and the steps of the clause stage's later rules
// (the rule stages of the rule set, the element passes and steps of the
// preparation, the variant checks and completion passes, the per-piece
// preparation for the transfer). clause_stand_ins.cpp gives each a weak
// default, the least behaviour that keeps a clause's words: every rule stage
// hands on to the turn close, so a clause reaches the transfer as whole pieces.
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

// ---- Spanish transfer and synthesis ------------------------------------------------

// SetWordTranslation with the paradigm in the low and the form in the high
// 16 bits of packed.
int16_t SetWordTranslationPacked(CEngine* engine, int16_t i, const char* text, int32_t packed);
// Word i's code begins "m00e1oP".
int16_t IsFirstPersonPronounCode(CEngine* engine, int16_t i);
// Elements a and b exchange their words (variant: the piece not renumbered).
void SwapClauseElements(CEngine* engine, int16_t a, int16_t b, ClauseVariant* variant);

// The leading text of word i's inflected translation (up to a blank for
// separator 32, up to the code 1 for separator 1) in out (kWordTranslationSize
// bytes); word i keeps its translation. The length of the text.
int16_t TakeInflectedPrefix(CEngine* engine, int16_t i, char* out, int16_t separator);
// Mode '1': keeps word i's variants with an item whose paradigm lies strictly
// between lo and hi.
int16_t FilterVariantsByParadigmRange(CEngine* engine, int16_t i, int16_t lo, int16_t hi, unsigned char mode);

// ---- Clause preparation: steps and passes --------------------------------------------

int16_t DropMarkedVariants(CEngine* engine, int16_t i, const char* allowed);


// The passes over the element list after the element-building loop.
void RunClauseElementPasses(CEngine* engine);
void SetElementAgreementLetters(CEngine* engine, int16_t a);
void TranslateMannerNoun(CEngine* engine);
// Appends the phrase just scanned as the last element.
void AppendPhraseElement(CEngine* engine, int16_t unused);
void NominaliseWord(CEngine* engine, int16_t a, int16_t b, char* out, int16_t flag);
// 1 after transferring element *k as a time phrase of the kind.
int16_t TransferTimePhraseElement(CEngine* engine, int16_t* k, int16_t kind);
bool IsTimeNounElement(CEngine* engine, int16_t k);
bool HasAdjectiveQBeforeNoun(CEngine* engine, int16_t b);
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
void MarkFirstPersonPronoun(CEngine* engine, int16_t a);

// ---- Spanish transfer and synthesis: services of preposition government ---------------

// The other word with word i's link mark at 1320, or 0.
int16_t FindLinkedWord(CEngine* engine, int16_t i);
// Words a and b exchange their records.
void SwapWords(CEngine* engine, int16_t a, int16_t b);
// Takes the leading text that the alternatives of the list share (up to a
// blank or to the separator code 1 or 2) off them into out (1025 bytes).
void SplitAlternativePrefix(AlternativesList* list, char* out, int16_t separator);
// PrependGluedText: core/translation_edits.h (weak default here).

// ---- Services the piece preparation calls ------------------------------------------------

void SavePredicateState(CEngine* engine);
void RestorePredicateState(CEngine* engine);
// A '?' comes from word i on before the next ".:;!".
int16_t IsInQuestion(CEngine* engine, int16_t i);
void MoveClauseElements(CEngine* engine, int16_t a, int16_t b, int16_t last, ClauseVariant* variant);
void SetPronounVariantForms(CEngine* engine, int16_t first, int16_t last, char c, char d);
void MarkCommaVariants(CEngine* engine, int16_t i);
// The verbs of element k take the subjunctive (test: a trial that refuses
// the present forms); 1 done or done before.
int16_t ConvertVerbToSubjunctive(CEngine* engine, int16_t k, int16_t test);
// Auxiliary word a is folded into the translation of verb word b.
void MergeAuxiliaryIntoVerb(CEngine* engine, int16_t a, int16_t b);
// Government letters of a noun or a word class for the preposition choice
// (kind and letter '0' when none).
int16_t ChooseGovernmentLetterForNoun(CEngine* engine, char* kind, char* letter, char k, const char* verbCode,
                                      const char* nounCode);
int16_t ChooseGovernmentLetterForClass(CEngine* engine, char* kind, char* letter, char k, const char* verbCode,
                                       const char* nounCode, const char* thirdCode);

}  // namespace en_es
