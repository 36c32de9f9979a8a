// The rules of the clause stage and the transfer that the group stage reaches
// through core/later_rules.h: clause preparation, the clause rule set, the
// rule steps run by the main pass, and the clause workspace operations the
// group builders use. For the tests over the group stage, which stand in for
// them (groups_stand_ins.cpp: weak defaults the real rules replace); each is
// declared beside its definition as well.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/english_spanish/core/clause_state.h"

namespace en_es {

class CEngine;

// ---- Clause road -------------------------------------------------------------------
// Turns the groups of the clause into its element and predicate lists.
void PrepareClause(CEngine* engine, int16_t last, int16_t previousClauseEnd);
// 1 when the clause is analysed and handed on (*clauseLastWord then holds the
// word of its last element); 0 when it must run again on the same clause.
// While CEngine::clause.rerunCheckOff is set it must not ask for a re-run.
int16_t RunClauseRules(CEngine* engine, int16_t* clauseLastWord, int16_t previousClauseEnd);

// ---- Rule steps of the main pass -------------------------------------------------------
// Per word, before the groups are built: marks participle readings.
void PrepareParticipleWord(CEngine* engine, int16_t i);
// Call points of the main pass; nothing yet.
void ModalWordHook(CEngine* engine, int16_t i);
void DeterminerWordHook(CEngine* engine, int16_t i);

// ---- Verb group building --------------------------------------------------------------
// Reads a verb chain from word w (absorbing modal groups just before it) and
// pushes its group: 1 with *p its head word, else 0 with the stack as before.
int16_t BuildVerbGroupAt(CEngine* engine, int16_t w, int16_t* p, int16_t unused);
// One-word verb groups for word a when no chain is found; flag bit 0: write
// the code into word a instead of pushing a group and counting a predicate.
int16_t BuildFiniteVerbGroupAt(CEngine* engine, int16_t* p, int16_t a, int16_t flags);
int16_t BuildSimpleVerbGroup(CEngine* engine, int16_t* p, int16_t a);
// q: the code of the word that follows a.
int16_t BuildReclassifiedVerbGroup(CEngine* engine, int16_t* p, int16_t a, const char* q, int16_t flags);

// ---- Pending words of the finite-verb builder ----------------------------------------
// The word of pending entry k takes a non-verb reading.
void RejectPendingSegment(CEngine* engine, int16_t k);
// The word of pending entry k gets a finite-verb code and its group enters
// the predicate list before entry j.
void MakePendingPredicate(CEngine* engine, int16_t k, int16_t j);

// ---- Clause workspace --------------------------------------------------------------------
// Inserts an empty element before element k (after it with `after`); the
// caller's indexes in `extra` are renumbered. 1 when inserted, 0 refused.
int16_t InsertClauseElement(CEngine* engine, int16_t k, int16_t after, std::initializer_list<int16_t*> extra = {});
// Removes element k; the caller's indexes are renumbered by their kinds.
// 1 when removed, 0 refused.
int16_t RemoveClauseElement(CEngine* engine, int16_t k, std::initializer_list<IndexRef> extra = {});
// Inserts an element index into the predicate list at position a (a + 1 with
// `after`); 1 when inserted, 0 when refused (full list or log, or a position
// past the end).
int16_t InsertPredicate(CEngine* engine, int16_t a, int16_t element, int16_t after);

// ---- Word steps of the transfer that the finite-verb rules call -------------------
// Mode '1' keeps, mode ' ' deletes word i's variants with an item whose
// paradigm lies strictly between lo and hi.
int16_t FilterVariantsByParadigmRange(CEngine* engine, int16_t i, int16_t lo, int16_t hi, unsigned char mode);
// Word i has the category 't' or 's'.
int16_t IsDeterminerOrQuantifier(CEngine* engine, int16_t i);
// Word i is a pre-modifier, a numeral or a preposition.
int16_t IsPreModifierOrPreposition(CEngine* engine, int16_t i);
// Word i's code holds the government pair (English letter, Spanish letter).
int16_t WordHasGovernmentPair(CEngine* engine, int16_t i, char english, char spanish);
// Word i is a pre-modifier (an article, adjective, quantifier, some '0'
// words, a noun of subclass 's').
int16_t IsPreModifier(CEngine* engine, int16_t i);
// Word i is a pronoun of class 'r' or 'm' or a noun with 'p' at 7.
int16_t IsPronounRMOrNounP(CEngine* engine, int16_t i);
// "one" used as a pronoun: the code "m00e3rp" and the translation "uno".
void MakeOnePronoun(CEngine* engine, int16_t a);
// Word i, the subject of an embedded clause, gets 'C' at position 15.
void MarkEmbeddedSubject(CEngine* engine, int16_t i);
// A clause-initial 'g'-marked past form: "considerando" or a participle code.
void TranslateConsidering(CEngine* engine, int16_t i);
// The group (p, *i) of a connector-like word p and the participle *i.
void BuildConnectorParticipleGroup(CEngine* engine, int16_t* i, int16_t p);
// The connector at word a (code c) after a preposition rendered "para".
void TranslateParaConnector(CEngine* engine, int16_t a, const char* c);
// "who" and "whose" in a question or after a preposition.
void TranslateQuien(CEngine* engine, int16_t a);

// ---- Noun-group steps of the clause stage that the group finalisation calls -------
// A head with 'P' at position 6 after a numeral run is translated "persona".
void ApplyPersonaRule(CEngine* engine, int16_t head, int16_t start);
// Joins "de" with the head's translations and the article or quantifier that
// opens its group.
void JoinDeTranslation(CEngine* engine, int16_t head, int16_t start);

// ---- Steps the adverbial builder calls ------------------------------------------------
// The time and place rules of a preposition-like word at *p (clause stage);
// may move *p; non-zero when they decided the word.
int16_t ChooseTimePlacePreposition(CEngine* engine, int16_t* p);
// Transfer word steps: i - 1, or i - 2 over an adverb at i - 1 (0 for i <= 1);
// a pronoun of class 'r' or 'm'; only the invariable translations kept; an
// adjective reading ('x' at 16) or the verb translations with form code '='.
int16_t PreviousWordSkippingModifier(CEngine* engine, int16_t i);
int16_t IsPronounOfClassRM(CEngine* engine, int16_t i);
int16_t KeepInvariableTranslations(CEngine* engine, int16_t i);
int16_t SettleVerbTranslations(CEngine* engine, int16_t i);

// ---- Transfer steps that the -ing rules call ------------------------------------------
// The auxiliaries of -ing word i when it is a perfect or passive form; 1 when
// it acted.
int16_t TranslateGerundAuxiliaries(CEngine* engine, int16_t i);
// The noun reading of -ing word i, its code rebuilt from its verb features.
void MakeGerundNoun(CEngine* engine, int16_t i, int16_t flag);
// Code's word is animate for the class letter.
int16_t IsAnimateCode(CEngine* engine, char* code, char c, int16_t flags);
// 1 when the preposition code is governed by the governor code (by one of the
// given sets, or, with none, by its pair list).
int16_t GovernsPreposition(CEngine* engine, const char* prepositionCode, const char* governorCode,
                           const char* pairSets);
// Word i is a third-person plural personal pronoun.
int16_t IsThirdPluralPersonalPronoun(CEngine* engine, int16_t i);

}  // namespace en_es
