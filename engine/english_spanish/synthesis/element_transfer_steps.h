// Single-element steps of the clause transfers: complement prepositions,
// inserted words, degree words, "de" with its article, the clitic
// bookkeeping of prepositional pronouns, coordination and complement steps,
// pronoun and infinitive complements, and the clause's subject, agreement and
// mood.
//
// Every step works on the clause workspace of the engine (elements 1-based,
// 0 none) and the word records; an invalid word index reads the sentinel
// record, so its tests fail. Codes are 1536-letter grammar codes read with
// CodeLetter. Steps answer 1 for done or true and 0 for refused or false.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/agreement.h"

namespace en_es {

class CEngine;

// ---- Preposition steps ---------------------------------------------------------------

// The Spanish preposition of element e by its government letter (pos 1063 of
// its head); 0xFF takes the particle adverb found after e up to bound. 0 when
// the head has no letter; with flag 0, 1 and nothing chosen.
int16_t ChooseElementPreposition(CEngine* engine, int16_t e, int16_t bound, int16_t flag, int16_t* value,
                                 char* text);
// The object e of the -ing form of element ref (-1: e - 1).
void LinkObjectToGerund(CEngine* engine, int16_t e, int16_t* value, char* text, int16_t* kind, int16_t ref);
// The preposition of a noun's complement e; ref is the governing noun's element.
void ChooseNounComplementPreposition(CEngine* engine, int16_t e, int16_t* value, char* text, int16_t* kind,
                                     int16_t ref);
// A pronoun e after the preposition element ref: prepositional form and clitic
// candidate registration.
void MarkPrepositionalPronoun(CEngine* engine, int16_t e, int16_t ref, int16_t first);
void ChooseParticipleComplementPreposition(CEngine* engine, int16_t e, int16_t* value, char* text);
// 0 when nothing was moved.
int16_t MovePrepositionToPronoun(CEngine* engine, int16_t e, int16_t ref, int16_t last);
// The preposition of element ref goes behind the first word after head(e - 2)
// (up to lastWord) that closes a coordination ('e' at 1331), and the first
// item of head(e - 2) in front of the preposition; 0 when no such word.
int16_t CarryPrepositionToCoordinationEnd(CEngine* engine, int16_t e, int16_t ref, int16_t lastWord);
void ResolveElementGovernment(CEngine* engine, int16_t e, const char* code, int16_t verbElement, int16_t mode);
// Government letters for the preposition government of the clause analysis.
int16_t ChooseGovernmentLetterForNoun(CEngine* engine, char* kind, char* letter, char k, const char* verbCode,
                                      const char* nounCode);
int16_t ChooseGovernmentLetterForClass(CEngine* engine, char* kind, char* letter, char k, const char* verbCode,
                                       const char* nounCode, const char* thirdCode);

// ---- Inserted words --------------------------------------------------------------------

void InsertParaBeforeInfinitive(CEngine* engine, int16_t e, int16_t i);
// "para" before infinitive element e unless its head is hyphenated (pos 1143 '-').
void InsertParaUnlessHyphenated(CEngine* engine, int16_t e, int16_t* out);
void PrependQueToElement(CEngine* engine, char letter, int16_t e, int16_t unused);
void PrependLoToQue(CEngine* engine, int16_t p);
void TranslateCualConnector(CEngine* engine, int16_t v, int16_t first);
void TranslateQueAfterPreposition(CEngine* engine, int16_t e);
void PrependLosToElement(CEngine* engine, int16_t e);
void TranslateConsistIn(CEngine* engine, int16_t p, int16_t v);
void TranslateConnectorVerb(CEngine* engine, int16_t k);
void TranslateHowManyTimes(CEngine* engine, int16_t e);

// ---- Adverbs and degree words -------------------------------------------------------------

void TransferAdverbElement(CEngine* engine, int16_t e, int16_t unused);
void TransferDegreeWord(CEngine* engine, int16_t e, int16_t* flag);
void MakeConnectorOfDegreeWord(CEngine* engine, int16_t e);

// ---- Bookkeeping ------------------------------------------------------------------------------

void RecordReflexiveObject(CEngine* engine, int16_t a);
void AgreeConnectorVerb(CEngine* engine, int16_t e, int16_t k);
int16_t AllowsParaComplement(CEngine* engine, int16_t e);
// 1 when pos 1329 of the code is neither '0' nor blank.
int16_t HasVerbChainMark(CEngine* engine, const char* code);
// 0 when head(k) is valid and unchained, else 1.
int16_t IsElementVerbChained(CEngine* engine, int16_t k);
int16_t IsVerbKindVZMH(CEngine* engine, const char* code);
int16_t IsVerbKindW2(CEngine* engine, const char* code);
void ResetFormRequestFlag(CEngine* engine, int16_t unused);
void DropElementHead(CEngine* engine, int16_t k);
// The clause transfer's empty hook points; the points kClauseHookNounAdjective
// and kClauseHookAfterChainCheck answer 0, the others 1.
inline constexpr int16_t kClauseHookNounAdjective = 1;
inline constexpr int16_t kClauseHookAfterChainCheck = 2;
int16_t ClauseTransferHook(CEngine* engine, int16_t point);

// ---- Coordination and complements ------------------------------------------------------------

// 1 when a coordination of adjectives, participles or -ing forms follows
// element *k before bound b (0: element count); *k then holds its last element.
int16_t FindCoordinatedVerbEnd(CEngine* engine, int16_t* k, int16_t b, int16_t flag, int16_t mark);
void ChooseInfinitiveComplementAgreement(CEngine* engine, int16_t k, const char* verbCode, int16_t j, int16_t* p,
                                         int16_t* q);
// Stored index *x after element r was removed: mode 0 clears x = r, mode 1
// keeps it, any other mode lowers it; indexes below r stay.
void AdjustIndexAfterRemoval(CEngine* engine, int16_t* x, int32_t mode, int16_t r);

// ---- Pronoun and infinitive complements -----------------------------------------------------

void TransferPronounElement(CEngine* engine, int16_t* k, int16_t n, int16_t unused1, int16_t unused2,
                            const char* verbCode, const char* text);
void TransferInfinitiveComplement(CEngine* engine, int16_t d, int16_t end, int16_t* kind, char mode,
                                  int16_t* formRequest, int16_t* governor);
void ApplyInfinitiveAgreement(CEngine* engine, int16_t w, char number, char gender, char person);
void ApplyAgreementFeaturesToInfinitive(CEngine* engine, int16_t w, const AgreementFeatures* features);
void SetComplementVerbForm(CEngine* engine, const char* code, int16_t j);
// The element that gives element k its agreement (0 none).
int16_t FindAgreementElement(CEngine* engine, int16_t k);
void MarkAgreementSource(CEngine* engine, int16_t a, int16_t j, int16_t w);
void MarkFormRequest(CEngine* engine, int16_t k, const char* code);
void PrepareInfinitiveNounElements(CEngine* engine, int16_t first, int16_t end);
bool IsPersonWord(CEngine* engine, int16_t i, int16_t flag);
void AgreeNounElementAttributes(CEngine* engine, int16_t* k);
void MergeAuxiliaryIntoVerb(CEngine* engine, int16_t a, int16_t b);

// ---- Subject, agreement and mood -------------------------------------------------------------

// *v := the first word before *v, down to the first word of element k, of
// category 'v', 'i' or 'e' whose translation is not "ne#"; 0 when none.
int16_t FindAuxiliaryWord(CEngine* engine, int16_t* v, int16_t k);
int16_t ChooseClauseMood(CEngine* engine, int16_t p, int16_t unused, int16_t first);
// 1 done or done before; 0 not a verb element, or refused in test mode.
int16_t ConvertVerbToSubjunctive(CEngine* engine, int16_t k, int16_t test);
void SetClauseAgreementFromSubject(CEngine* engine, int16_t s, int16_t last);
void AgreeCoordinatedSubjects(CEngine* engine, int16_t flag);
void AgreeRelativeSubject(CEngine* engine, int16_t first);
void MarkParticipleClause(CEngine* engine, int16_t unused, char* verbCode);
void AgreePredicateVerbs(CEngine* engine, int16_t p, char* verbCode, int16_t unused);
void TransferProbablyClause(CEngine* engine, int16_t h, int16_t* p);
void TransferItSubject(CEngine* engine, int16_t p, int16_t v, const char* verbCode);
// A question's "it" after the copula (\xa8Qu\x82 es?): empty fixed text.
void DropQuestionComplementIt(CEngine* engine, int16_t p, const char* verbCode);
// "they" before a modal or an infinitive element after predicate p
// (Van a comprarlo.): empty fixed text.
void DropTheyBeforeInfinitive(CEngine* engine, int16_t s, int16_t p);
void TransferFirstPersonSubject(CEngine* engine, int16_t p, const char* verbCode);
void DropSubjectPronoun(CEngine* engine, int16_t s, const char* verbCode);
// "this" as the subject of "be" before a noun group takes that noun's gender
// and number ("este", "esta", "estos", "estas"); s is the subject's head.
void AgreeDemonstrativeSubject(CEngine* engine, int16_t s, int16_t p, const char* verbCode);
// "be" with a person noun: no article after "a" (a profession), and the
// feminine of a noun in -o or -or for a woman ("She is a doctor.": Ella es
// m\x82dica).
void AgreePredicatePersonNoun(CEngine* engine, int16_t p, const char* verbCode);
void MarkPredicateInfinitive(CEngine* engine, int16_t k);

// Joins "de" with the article that follows word i.
void ChooseDeArticle(CEngine* engine, int16_t i);

}  // namespace en_es
