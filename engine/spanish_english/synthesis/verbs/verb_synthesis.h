// The English verb group of one clause level: the imperative decision and the
// agreement of a finite verb with its subject, and the tense side of the verb
// chain (past-tense choice, passive auxiliary, the split and join walk over
// the verbs of the predicate position). The clause synthesis driver calls
// these entry points per ClauseFrame level.
//
// Conventions:
// - level is a ClauseFrame level 0..4; another value changes nothing.
// - mode is the driver's mode letter: 0 ordinary synthesis, 'T' sub-clause
//   analysis (no English verb form), 'X' an inserted clause, 'A' an embedded
//   clause attached by the clause analysis.
// - Nothing is returned and nothing is thrown: a rule that does not apply
//   leaves the sentence as it was. Every position edit goes through the
//   sentence edits, so stored positions stay valid; the rules read
//   `predicate`[level] afresh after each edit.
// - The options "PastTense", "GenderForJe" and "Imperative1" are read by
//   name; unset (the plain translate path) takes the default branch.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;

// Verb form of a finite predicate: imperative decision, agreement with the
// subject candidate (or inherited from a neighbouring verb), subject-order
// rules, reflexive clitic, then SynthesizeVerbTense; last the subject moved
// to the front of a level-1 clause or a dummy subject.
void SynthesizeImperative(CEngine* engine, int16_t level, char mode) noexcept;
// Tense side of the verb group: "PastTense" choice, "GenderForJe", passive
// auxiliary, opener "that", infinitive marks and the verb-chain walk.
void SynthesizeVerbTense(CEngine* engine, int16_t level, char mode) noexcept;
// Splits the predicate word by its dictionary verb forms (each copy gets its
// English form), folds the copies back into the predicate position, then
// runs the verb-group negation unless a governing verb stands before it.
void MergeFollowingVerbWord(CEngine* engine, int16_t level, char mode) noexcept;
// A level-1 opener governed by a passive predicate becomes "that".
void TranslateOpenerAsThat(CEngine* engine, int16_t level) noexcept;
// Empty hooks: the point where an infinitive predicate is recognised, and the
// point after a subject pronoun has been chosen. InfinitiveHook answers 0,
// IdentityHook its first argument.
int16_t InfinitiveHook(CEngine* engine, int16_t level) noexcept;
CEngine* IdentityHook(CEngine* engine, int16_t level) noexcept;

// --- Subject order and dummy subjects (run by SynthesizeImperative) ------------------
// A subject word before the predicate and a candidate behind it change
// places as subject and candidate; the verb group becomes passive.
void PromoteSubjectBeforePredicate(CEngine* engine, int16_t level) noexcept;
// The same with the candidate's word moved to just behind the predicate.
void MoveCandidateBehindPredicate(CEngine* engine, int16_t level) noexcept;
// A copula before a number ("son las tres") becomes *be* with the number as
// its subject.
void TranslateCopulaBeforeNumeral(CEngine* engine, int16_t level) noexcept;
// A verb in a clause under a verb of saying is marked (code 23 'S') and
// keeps its third-person rows.
void MarkVerbUnderReportingVerb(CEngine* engine, int16_t level) noexcept;
// A verb-first clause gets the dummy subject "it" or "there", or its opener
// becomes "let".
void InsertDummySubject(CEngine* engine, int16_t level) noexcept;

// --- Subject pronoun ------------------------------------------------------------------
// Inserts exactly one pronoun word between the clause start and the
// predicate (stored positions at or behind it move up by one), gives it the
// readings the verb and its complements allow ("I", "you", "he", "she",
// "it", "we", "they") and makes it the level's subject candidate.
void ChooseSubjectPronoun(CEngine* engine, int16_t level) noexcept;
// The candidate's readings: the first "he", then "she", then "it" reading
// in front, the others behind them in their order.
void OrderPronounAlternatives(CEngine* engine, int16_t level) noexcept;

// --- Passive ----------------------------------------------------------------------------
// The passive of alternative a of position p (a < 0: its current one): the
// verb in the past participle and *be* (an empty-stem translation of the be
// paradigm) beside the translation it modifies, or for a one-word verb a
// *be* alternative of its own in front of the participle (groupFirst then
// names the participle). A reading marked '_' and a verb that already reads
// *be* are left alone.
void ApplyPassiveForm(CEngine* engine, int16_t p, int16_t a);
void ApplyPassiveFormAt(CEngine* engine, int16_t p);
// Behind an auxiliary of the single form 4, a leading *be* translation of
// alternative 1 goes where its reading keeps another translation.
void DropRedundantBeTranslation(CEngine* engine, int16_t p);

// --- Negation words ---------------------------------------------------------------------
// Writes the English negation of one verb word (an alternative of the
// predicate slot) into its translations: "not" behind an auxiliary, do +
// "not" + base form for a full verb (do in form 3 for a third person
// singular, 5 for a past), in front of an infinitive or gerund, or the
// negative adverb's own "never". predicate is the level's predicate field
// (it follows the edits). True when the negation is placed or was already.
bool AddVerbNegationWords(CEngine* engine, CWord* verb, int16_t& predicate, int16_t level) noexcept;
// 1 when some reading of the word at pos first translates "never" or "not also".
int16_t IsNeverOrNotAlsoAt(CEngine* engine, int16_t pos) noexcept;

}  // namespace es_en
