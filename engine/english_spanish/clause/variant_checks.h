// The checks of the recorded clause pieces before the transfer: the
// per-piece check, the global check that re-types misread words and asks for
// the clause to be analysed again, and its element and predicate steps.
// The entry points are declared in clause_stages.h.
#pragma once

#include <cstdint>

#include "engine/english_spanish/clause/clause_stages.h"

namespace en_es {

class CEngine;

// Folds auxiliary element z into the participle of predicate n (moved next
// to it); true when joined. Needs the saved copies of both words.
bool JoinVerbWithPredicate(CEngine* engine, int16_t z, int16_t n);
// Element k enters the predicate list in element order and its head word is
// re-typed as a finite verb from its saved copy; false when there is none.
bool MakeElementPredicate(CEngine* engine, int16_t k);
// Predicate n is a one-word finite verb whose saved reading was ambiguous.
bool IsAmbiguousPredicate(CEngine* engine, int16_t n);
// Element k's head noun takes no modifier before it.
bool RejectsPrenominalModifier(CEngine* engine, int16_t k);
// Takes predicate n out of its chain of coordinated predicates (1323).
void DetachChainEnd(CEngine* engine, int16_t n);
// Removes entry n (1-based) of the predicate list.
void RemovePredicateEntry(CEngine* engine, int16_t n);
// Inserts element k into the predicate list in element order; false when it
// already is a predicate element or the list is full.
bool InsertPredicateInOrder(CEngine* engine, int16_t k);
// Wh-clause predicate a against its partner's predicate b (s: the wh-clause's
// predicate shift); true when they match, the partner's verb then normalised.
// connector is the wh-clause's connector element (0: none known); a time
// connector ('C' at 5, "when") puts a present beside a future into the
// subjunctive, a present of "be", a progressive or a passive ('0' at 4) too,
// and matches no past.
bool AlignWhClauseVerbs(CEngine* engine, int16_t a, int16_t b, int16_t s, int16_t connector = 0);

}  // namespace en_es
