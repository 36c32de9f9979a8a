// The preparation of a clause piece for the Spanish transfer and the steps
// the transfer calls back into: the per-level transfer state, the subject
// members, the verb resolution after the transfer, pronoun and verb-form
// defaults, clitics per element, the modal "must", relative pronouns and
// connectors, coordinated members, the objects and dative verbs, and the
// sentence finish.
//
// Element and word indexes are 16-bit; an index outside the clause or the
// sentence fails every test. Arguments named unused are not read.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// ---- Transfer preparation and verb resolution ------------------------------------------

// Resets the level's transfer state and rewrites the stretch *first..*last for
// the transfer; removals renumber *first, *last and *count.
void PrepareClauseTransfer(CEngine* engine, int16_t* first, int16_t* last, int32_t unused, int16_t* count);
// Fills levelElements[level] with the members of the coordinated subject
// that starts at the introducer.
void CollectSubjectMembers(CEngine* engine, int16_t first, int16_t last, int16_t level, int16_t introducer,
                           int16_t shift, int16_t levelPredicate);
// What the transfer of first..last left open around its verbs; a and b go to
// the object step. The result of CompleteClauseVerbs.
int16_t ResolveClauseVerbs(CEngine* engine, int16_t first, int16_t last, int16_t a, int16_t b);
// The second half: connectors, agreement, objects and the level's marks.
// With flag: the result of RestorePredicateState, else the re-inserted
// element (0 when none).
int16_t CompleteClauseVerbs(CEngine* engine, int16_t first, int16_t last, int16_t a, int16_t b, int16_t flag);

// ---- Pronoun defaults, clitics, must, sentence finish ------------------------------------

// After the main pass of a sentence: the post-pass, then the blanks at 30.
void FinishSentence(CEngine* engine);
// The clause agreement letters become class 'n', gender 'm', person '3',
// number 'e'.
void ResetDefaultAgreementLetters(CEngine* engine);
// Gives the pronoun and verb variants of words first..last the person,
// number and gender (letters outside their sets take 'm', '3', 'e').
void SetPronounDefaults(CEngine* engine, int16_t first, int16_t unused, char gender, char person, char number,
                        int16_t last);
// SetPronounDefaults over the words of element k.
void SetElementPronounDefaults(CEngine* engine, int16_t k, int16_t unused, char person, char number, char gender);
// The modal of element k becomes "deb" unless its complement j asks for a
// governed preposition instead.
void TranslateMustAsDeber(CEngine* engine, const char* unused, int16_t k, int16_t j);
// The clitic steps of the elements first..first+count-1; 0.
int16_t BuildCliticsForRange(CEngine* engine, int16_t first, int16_t unused1, int16_t unused2, int16_t count,
                             int16_t value1, int16_t value2);
// Clitics of element k and of a waiting verbal noun (flag 0: only the
// waiting one).
void BuildElementClitics(CEngine* engine, int16_t k, int16_t flag);
int16_t BuildVerbalNounClitics(CEngine* engine, int16_t k, int16_t unused1, int16_t unused2);
bool IsVerbalNounWord(CEngine* engine, int16_t i);
// The first element of from..to (0: the level's bounds) linked to element k
// by the letters at 1087/1088; 0 when none.
int16_t FindLinkedElement(CEngine* engine, int16_t k, int16_t from, int16_t to);
// Positions 1332 and 1228 of element k's word into code.
void CopyVerbUsageLetters(CEngine* engine, char* code, int16_t k);
// Moves *element to the next core element before limit (flag: the wider
// set of skips).
void AdvanceToCoreElement(CEngine* engine, int16_t* element, int16_t limit, int32_t flag);
// 1 when element a closes an enumeration of nouns and was marked (*out ←
// value).
int16_t MarkEnumerationElement(CEngine* engine, int16_t a, int16_t last, int16_t* out, int16_t value);
void MarkVerbTransitiveIfObject(CEngine* engine, int16_t k, int16_t unused1, int16_t unused2, int16_t unused3,
                                int16_t j);
bool IsCliticCandidateElement(CEngine* engine, int16_t k);
// FindStrandedPreposition is the verb-element transfer's (synthesis stage).

// ---- Relative pronouns and connectors ----------------------------------------------------

// antecedentCode: 1536 positions (number at 1340, gender at 1342);
// prepositionText: "" when none.
void TranslateRelativePronoun(CEngine* engine, const char* antecedentCode, const char* prepositionText, int16_t k);
// prepositionText: a buffer of kWordTranslationSize bytes; the connector's
// preposition preparation may fill it.
void TranslateRelativeConnector(CEngine* engine, char* prepositionText, int16_t k, int16_t* out, int16_t flag);
// Word i becomes a connector ('j', subclass 0xA1).
void SetConnectorCode(CEngine* engine, int16_t i);

// ---- Coordinated members ------------------------------------------------------------------

void MarkCoordinatedMembers(CEngine* engine, int16_t first, int16_t last, int16_t flag);
void SetCoordinationMark(CEngine* engine, int16_t k, char letter, int16_t unused);
void ClearCoordinationMark(CEngine* engine, int16_t k);
bool CanCoordinate(CEngine* engine, int16_t a, int16_t b);
// Marks the level's subject members, "tener razon" for an animate subject,
// the subject number and the noun elements of first..*last up to limit.
void ApplyCoordinatedSubject(CEngine* engine, int16_t first, int16_t* last, int16_t limit);

// The names the clause transfer knows these two by.
inline void CollectSubjectElements(CEngine* engine, int16_t first, int16_t last, int16_t level, int16_t subject,
                                   int16_t shift, int16_t levelPredicate) {
  CollectSubjectMembers(engine, first, last, level, subject, shift, levelPredicate);
}
inline void PrepareClauseNouns(CEngine* engine, int16_t first, int16_t last, int16_t /*mode*/) {
  int16_t l = last;
  ApplyCoordinatedSubject(engine, first, &l, last);
}

// ---- Objects and dative verbs -------------------------------------------------------------

void ResolveClauseObjects(CEngine* engine, int16_t first, int16_t last, int16_t a, int16_t b);
// In a question led by a wh-word with its noun ("how many books do you
// have"), the inverted subject becomes the level's introducer.
void TakeInvertedSubject(CEngine* engine);
void SplitQuestionVerbElement(CEngine* engine, int16_t k, char unused1, char unused2);
bool IsNosPronounElement(CEngine* engine, int16_t k);
// False when form's text equals the text of another form of its group of
// six (or the paradigm is no verb paradigm, or form lies outside 2..55).
bool IsDistinctVerbForm(CEngine* engine, int16_t paradigm, int16_t form);

}  // namespace en_es
