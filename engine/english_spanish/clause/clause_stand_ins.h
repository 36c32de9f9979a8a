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

// Prepares the current level for predicate levelPredicate[L] (levelAnalysis,
// levelVerbElement, the pre-predicate letters); *afterPredicate gets the
// element after the level's verb element.
void AnalyseLevelPredicate(CEngine* engine, int16_t predicate, int16_t* predicates, int16_t* afterPredicate);
// May move the connector element *k back over prepositions before it; with
// flag 1 it writes the next level's kind into levelKind[L + 1].
void ClassifyIntroducer(CEngine* engine, int16_t* k, int16_t flag);
// Per-piece preparation before any piece is transferred.
void PrepareVariantTransfer(CEngine* engine, ClauseVariant* variant);
// The general clause transfer of elements first..last.
void TransferClauseEntry(CEngine* engine, int16_t first, int16_t last, int16_t clauseLastWord);
// The transfer of a clause led by an infinitive element *first (code: a copy
// of its word's code); may move *first on.
void TransferInfinitiveClause(CEngine* engine, char* code, int16_t* first, int16_t last, int16_t clauseLastWord);
// The subordinate connectors and relative pronouns of the current level.
void TransferSubordinateLinks(CEngine* engine, int16_t clauseLastWord, int16_t previousClauseEnd);
// Gives the new, empty element k a word of its own after element k - 1's
// head word; 1 when a word was inserted, 0 when the sentence is full.
int16_t InsertElementWord(CEngine* engine, int16_t k, int16_t flag, int16_t* extra, int16_t mode);
// Adjusts the variants of the words first..head of a merged stretch.
void AgreeMergedRange(CEngine* engine, int16_t first, int16_t head, int16_t flag);
// Moves element *k back over recorded pieces that end at it; 0 when the walk
// ran below limit.
int16_t SkipNestedBackward(CEngine* engine, int16_t* k, int16_t limit);
// The transfer step of pronoun a before the demonstrative b.
void LinkPronounToDemonstrative(CEngine* engine, int16_t a, int16_t b);
// SetWordTranslation with the paradigm in the low and the form in the high
// 16 bits of packed.
int16_t SetWordTranslationPacked(CEngine* engine, int16_t i, const char* text, int32_t packed);
// Word i's code begins "m00e1oP".
int16_t IsFirstPersonPronounCode(CEngine* engine, int16_t i);
// The transfer's test on the pair of clause elements a and b.
bool TestElementPair(CEngine* engine, int16_t a, int16_t b, int16_t c, int16_t d);
// Elements a and b exchange their words (variant: the piece not renumbered).
void SwapClauseElements(CEngine* engine, int16_t a, int16_t b, ClauseVariant* variant);

// Copies word i's verb features into the group code (positions 31 on,
// 5..15 into 12..22, 3 into 24, 12 into 1311, the person digit at 27, 'm' at
// 1279).
void CopyVerbFeaturesToGroup(CEngine* engine, char* code, int16_t i);
// The clause-element pair test on the group headed by word a and word b's group.
bool TestVerbPairLink(CEngine* engine, int16_t a, int16_t b);
// The leading text of word i's inflected translation (up to a blank for
// separator 32, up to the code 1 for separator 1) in out (kWordTranslationSize
// bytes); word i keeps its translation. The length of the text.
int16_t TakeInflectedPrefix(CEngine* engine, int16_t i, char* out, int16_t separator);
// Mode '1': keeps word i's variants with an item whose paradigm lies strictly
// between lo and hi.
int16_t FilterVariantsByParadigmRange(CEngine* engine, int16_t i, int16_t lo, int16_t hi, unsigned char mode);

// ---- Clause preparation: steps and passes --------------------------------------------

// Services of the element passes that the Spanish transfer defines: the
// noun-group transfer of element *k, the agreement of word i's variants and
// the drop of its variants marked outside allowed.
int16_t TransferNounGroup(CEngine* engine, int16_t* k, int16_t flags);
void AgreeWordVariants(CEngine* engine, int16_t i, AgreementFeatures value);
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
// The antecedent of relative element j of clause element e, searched from
// element a leftwards; a when none (found 0).
int16_t FindRelativeAntecedent(CEngine* engine, int16_t a, int16_t e, int16_t j, int16_t* found, char* number,
                               char* mark, int16_t* coordination);

// ---- Preparation of a piece for the transfer -----------------------------------------------

void TranslateOpeningGerunds(CEngine* engine, int16_t s);
void MarkFirstPersonPronoun(CEngine* engine, int16_t a);

// ---- Spanish transfer and synthesis: services of preposition government ---------------

// The Spanish preposition letter the complement's semantic letters call for
// the English letter c; both out letters stay '0' when none applies.
void ChoosePrepositionByComplement(CEngine* engine, unsigned char* outEnglish, unsigned char* outSpanish,
                                   unsigned char c, const char* governorCode, const char* complementCode);
// The same from the complement, the governor and the verb (or null).
void ChoosePrepositionByContext(CEngine* engine, unsigned char* outEnglish, unsigned char* outSpanish,
                                unsigned char c, const char* governorCode, const char* complementCode,
                                const char* verbCode);
// The clitic pronouns of verb element k.
int16_t BuildCliticPronouns(CEngine* engine, int16_t k, int16_t flag);
// The other word with word i's link mark at 1320, or 0.
int16_t FindLinkedWord(CEngine* engine, int16_t i);
// Words a and b exchange their records.
void SwapWords(CEngine* engine, int16_t a, int16_t b);
// KeepPlainTranslations, TransferNounGroupsInRange, SetGroupAgreement, CopyGroupAgreement:
// core/group_transfer.h.
// Words a..b lie in the sentence, a is not after b, and every adjacent pair
// of them passes the transfer's word-pair test.
bool TestWordRun(CEngine* engine, int16_t a, int16_t b);
// Takes the leading text that the alternatives of the list share (up to a
// blank or to the separator code 1 or 2) off them into out (1025 bytes).
void SplitAlternativePrefix(AlternativesList* list, char* out, int16_t separator);
// Settles the word-class reading of the head word of pending segment k's
// group from the heads of its neighbour groups (the transfer's small word
// steps define it).
void ResolveGroupHeadReading(CEngine* engine, int16_t k);
// PrependGluedText: core/translation_edits.h (weak default here).

// ---- Services the piece preparation calls ------------------------------------------------

// The post-pass of a sentence.
void PostProcessSentence(CEngine* engine);
// Steps *k over the recorded pieces that begin at it; 0 past the limit.
int16_t SkipNestedForward(CEngine* engine, int16_t* k, int16_t limit);
void SavePredicateState(CEngine* engine);
void RestorePredicateState(CEngine* engine);
// A '?' comes from word i on before the next ".:;!".
int16_t IsInQuestion(CEngine* engine, int16_t i);
void MoveSentenceAdverbs(CEngine* engine, int16_t first, int16_t last);
void TransferNounElement(CEngine* engine, int16_t k);
void ApplyNounElementFeatures(CEngine* engine, int16_t* k, int16_t a, int16_t unused1, int16_t unused2,
                              const char* code, int16_t flags);
void MoveClauseElements(CEngine* engine, int16_t a, int16_t b, int16_t last, ClauseVariant* variant);
// Verb element k whose stretch ends at element e; a and b its complements
// (-1, -1: not settled).
void TransferVerbElement(CEngine* engine, int16_t k, int16_t e, int16_t a, int16_t b);
int16_t ChooseComplementPreposition(CEngine* engine, int16_t k, int16_t j, int16_t m, const char* code,
                                    int16_t* out);
int16_t MarkSubordinateVerbForm(CEngine* engine, int16_t k, int16_t flag);
void MarkVerbChainTransitivity(CEngine* engine, int16_t first, int16_t last);
void SetSubjectNumber(CEngine* engine, int16_t k, int16_t plural, int16_t singular);
void PrependTextToElement(CEngine* engine, int16_t k, const char* text);
// text: a buffer of kWordTranslationSize bytes, filled with the preposition
// put in front of the connector (owner: the subordinate links).
void PrepareRelativeConnector(CEngine* engine, char* text, int16_t k, int16_t* out, int16_t flag);
void SetPronounVariantForms(CEngine* engine, int16_t first, int16_t last, char c, char d);
int16_t AdjustClauseStartText(CEngine* engine, int16_t i, int16_t previousClauseEnd, int16_t flag);
void MarkCommaVariants(CEngine* engine, int16_t i);
// Inserts a word (record, or a blank one when null) into element a at word
// c (after: behind it); 0 and nothing changed when the sentence is full.
int16_t InsertWordInElement(CEngine* engine, int16_t a, int16_t after, const WordRecord* record, int16_t c);
// Stored element index *x after element r was removed: mode 0 clears x = r,
// mode 1 keeps it, any other mode lowers it; indexes below r stay.
void AdjustIndexAfterRemoval(CEngine* engine, int16_t* x, int32_t mode, int16_t r);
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
