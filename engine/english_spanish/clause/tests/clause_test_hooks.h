// The stand-ins of the synthesis rules that the clause stage calls through
// core/synthesis_hooks.h, for the tests over the clause stage: weak defaults
// (clause_stand_ins.cpp; MakeGerundNoun, SetCuandoConnector and
// SetVariantAgreement come from the earlier stages' stand-ins), which a test
// may replace by a rule of its own of the same name, and the synthesis
// stage's rules where a test links them. clause_test_hooks.cpp hands them to
// every hook still unset.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/clause_state.h"

namespace en_es {

class CEngine;
struct AlternativesList;
struct ClauseVariant;
struct WordRecord;

void AnalyseLevelPredicate(CEngine* engine, int16_t predicate, int16_t* predicates, int16_t* afterPredicate);
void ClassifyIntroducer(CEngine* engine, int16_t* k, int16_t flag);
void PrepareVariantTransfer(CEngine* engine, ClauseVariant* variant);
void TransferClauseEntry(CEngine* engine, int16_t first, int16_t last, int16_t clauseLastWord);
void TransferInfinitiveClause(CEngine* engine, char* code, int16_t* first, int16_t last, int16_t clauseLastWord);
void TransferSubordinateLinks(CEngine* engine, int16_t clauseLastWord, int16_t previousClauseEnd);
void PostProcessSentence(CEngine* engine);
int16_t InsertElementWord(CEngine* engine, int16_t k, int16_t flag, int16_t* extra, int16_t mode);
int16_t InsertWordInElement(CEngine* engine, int16_t a, int16_t after, const WordRecord* record, int16_t c);
void AgreeMergedRange(CEngine* engine, int16_t first, int16_t head, int16_t flag);
int16_t SkipNestedForward(CEngine* engine, int16_t* k, int16_t limit);
int16_t SkipNestedBackward(CEngine* engine, int16_t* k, int16_t limit);
void AdjustIndexAfterRemoval(CEngine* engine, int16_t* x, int32_t mode, int16_t r);
void MoveSentenceAdverbs(CEngine* engine, int16_t first, int16_t last);
bool TestElementPair(CEngine* engine, int16_t a, int16_t b, int16_t c, int16_t d);
bool TestVerbPairLink(CEngine* engine, int16_t a, int16_t b);
bool TestWordRun(CEngine* engine, int16_t a, int16_t b);
int16_t TransferNounGroup(CEngine* engine, int16_t* k, int16_t flags);
void TransferNounElement(CEngine* engine, int16_t k);
void ApplyNounElementFeatures(CEngine* engine, int16_t* k, int16_t a, int16_t unused1, int16_t unused2,
                              const char* code, int16_t flags);
void AgreeWordVariants(CEngine* engine, int16_t i, AgreementFeatures value);
void SetVariantAgreement(CEngine* engine, int16_t i, char number, char gender, int a, int b, int c);
void SetSubjectNumber(CEngine* engine, int16_t k, int16_t plural, int16_t singular);
int16_t FindRelativeAntecedent(CEngine* engine, int16_t a, int16_t e, int16_t j, int16_t* found, char* number,
                               char* mark, int16_t* coordination);
void LinkPronounToDemonstrative(CEngine* engine, int16_t a, int16_t b);
void TransferVerbElement(CEngine* engine, int16_t k, int16_t e, int16_t a, int16_t b);
int16_t MarkSubordinateVerbForm(CEngine* engine, int16_t k, int16_t flag);
void MarkVerbChainTransitivity(CEngine* engine, int16_t first, int16_t last);
void CopyVerbFeaturesToGroup(CEngine* engine, char* code, int16_t i);
void MakeGerundNoun(CEngine* engine, int16_t i, int16_t flag);
int16_t BuildCliticPronouns(CEngine* engine, int16_t k, int16_t flag);
int16_t ChooseComplementPreposition(CEngine* engine, int16_t k, int16_t j, int16_t m, const char* code,
                                    int16_t* out);
void ChoosePrepositionByComplement(CEngine* engine, unsigned char* outEnglish, unsigned char* outSpanish,
                                   unsigned char c, const char* governorCode, const char* complementCode);
void ChoosePrepositionByContext(CEngine* engine, unsigned char* outEnglish, unsigned char* outSpanish,
                                unsigned char c, const char* governorCode, const char* complementCode,
                                const char* verbCode);
void PrepareRelativeConnector(CEngine* engine, char* text, int16_t k, int16_t* out, int16_t flag);
void SetCuandoConnector(CEngine* engine, int16_t i);
void PrependTextToElement(CEngine* engine, int16_t k, const char* text);
int16_t AdjustClauseStartText(CEngine* engine, int16_t i, int16_t previousClauseEnd, int16_t flag);
void ResolveGroupHeadReading(CEngine* engine, int16_t k);

// The synthesis stage's word services that only the clause tests' stand-ins
// and the tests call by name.
int16_t SetWordTranslationPacked(CEngine* engine, int16_t i, const char* text, int32_t packed);
int16_t IsFirstPersonPronounCode(CEngine* engine, int16_t i);
void SwapClauseElements(CEngine* engine, int16_t a, int16_t b, ClauseVariant* variant);
int16_t TakeInflectedPrefix(CEngine* engine, int16_t i, char* out, int16_t separator);
int16_t FilterVariantsByParadigmRange(CEngine* engine, int16_t i, int16_t lo, int16_t hi, unsigned char mode);
int16_t DropMarkedVariants(CEngine* engine, int16_t i, const char* allowed);
int16_t FindLinkedWord(CEngine* engine, int16_t i);
void SwapWords(CEngine* engine, int16_t a, int16_t b);
void SplitAlternativePrefix(AlternativesList* list, char* out, int16_t separator);
void SavePredicateState(CEngine* engine);
void RestorePredicateState(CEngine* engine);
int16_t IsInQuestion(CEngine* engine, int16_t i);
void MoveClauseElements(CEngine* engine, int16_t a, int16_t b, int16_t last, ClauseVariant* variant);
void MarkCommaVariants(CEngine* engine, int16_t i);
int16_t ConvertVerbToSubjunctive(CEngine* engine, int16_t k, int16_t test);
void MergeAuxiliaryIntoVerb(CEngine* engine, int16_t a, int16_t b);
int16_t ChooseGovernmentLetterForNoun(CEngine* engine, char* kind, char* letter, char k, const char* verbCode,
                                      const char* nounCode);
int16_t ChooseGovernmentLetterForClass(CEngine* engine, char* kind, char* letter, char k, const char* verbCode,
                                       const char* nounCode, const char* thirdCode);

}  // namespace en_es
