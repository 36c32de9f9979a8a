// Government search: which object or predicative complement a Spanish verb
// governs, with the government entry of the verb reading that fits it; the
// searches from a governed word left to its verb and from a verb right to
// its governed word; the subject-candidate test; the coordination tests and
// the clause attachment, subject and pairing tests.
//
// Positions follow GetWordAt (word-list stage: 1-based words; sentence stage:
// 0-based slots, their current alternative). k is a clause level 0..4, or -1
// for no clause context: then the tests that read a level are skipped and a
// word "lies in the level" when its position is valid.
//
// Results: GovernmentEntry by value (or copied out), kind 0 and position -1
// when nothing was found; tests answer 1 or 0 (CheckSubjectCandidate: 0 =
// may be the subject). Three queries change the sentence, as noted below.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/valency_records.h"

namespace es_en {

class CEngine;
class CWord;

// The fields of a government entry by meaning (SubjectLink, Nominal, ...) are
// in core/valency_records.h.

// The empty result: governed position -1, kind 0.
GovernmentEntry EmptyGovernmentEntry();

// --- Government search ---------------------------------------------------------------

// The entry of governor word w (at position b) that fits the preposition at
// v, the predicative at pred or the object at obj, and the subject at subj;
// the last matching reading's entry wins.
GovernmentEntry MatchGovernmentEntry(CEngine* engine, int16_t b, CWord* w, int16_t v, int16_t pred, int16_t obj,
                                     int16_t subj, int16_t k);
// 1 when a reflexive pronoun left of verb v (passing p) can be its subject.
int16_t HasAgreeingReflexiveBefore(CEngine* engine, int16_t v, int16_t p);
// The governed word of kind 'a', 'e' or 'n' of the verb at b (at h when h is
// valid), with the fitting entry. May remove level k's reflexive clitic and
// write level k's first subject slot, but only when it ends with an entry
// and a subject word; on every other exit the clitic slots are as before.
GovernmentEntry FindGovernment(CEngine* engine, int16_t b, char kind, int16_t h, int16_t k);
// The form the part-of-speech scores call: the answer copied into out.
void FindGovernment(CEngine* engine, ComplementSlot* out, int16_t b, char kind, int16_t h, int16_t k);
// 1 when FindGovernment(b, kind, x, -1) finds an entry.
int16_t IsGovernedBy(CEngine* engine, int16_t b, char kind, int16_t x);
// FindGovernment(b, kind, -1, k) copied into out (a level's selected-valency
// slot has the entry's layout); answers out.
ValencySlot* GetGovernmentInLevel(CEngine* engine, ValencySlot* out, int16_t b, char kind, int16_t k);

// --- Governor and governed-word searches -----------------------------------------------

// From the governed word at x left to its verb; *governor (when not null) is
// the verb tried, -1 when none. The answer copied into out.
void FindGoverningWord(CEngine* engine, ComplementSlot* out, int16_t x, char kind, int16_t* governor);
// The governor's position when FindGoverningWord finds an entry, else -1.
int16_t FindGoverningWordPos(CEngine* engine, int16_t x, char kind);
// Sentence stage: the word right of the verb at g that it governs.
GovernmentEntry* FindGovernedWordRight(CEngine* engine, GovernmentEntry* out, int16_t g, char kind, int16_t k);
// Writes the governed position into every matching entry of w's own lists.
GovernmentEntry MatchGovernmentEntryRight(CEngine* engine, CWord* w, int16_t v, int16_t pred, int16_t obj,
                                          int16_t k);

// --- Subject candidate ------------------------------------------------------------------

// 0: the word at p may be the subject of level k's predicate; 1: it may not.
// The steps reading p - 1 apply only when a < p. May overwrite level k's
// selectedValencyA and selectedValencyB.
int16_t CheckSubjectCandidate(CEngine* engine, int16_t p, int16_t a, int16_t k);

// --- Coordination tests --------------------------------------------------------------------

int16_t CanBeCoordinated(CEngine* engine, int16_t b, int16_t a);
int16_t CanCoordinateAlternatives(CEngine* engine, int16_t e, int16_t f, int16_t m, int16_t g);
int16_t CanBeCoordinatedWords(CEngine* engine, CWord* w1, CWord* w2);

// --- Clause attachment, subject and pairing tests --------------------------------------------

int16_t IsAttachedToClause(CEngine* engine, int16_t a, int16_t k);
int16_t CanStandAsSubject(CEngine* engine, int16_t a, int16_t k);
int16_t HasCommaBetween(CEngine* engine, int16_t x, int16_t y);
int16_t IsCoordinatedPair(CEngine* engine, int16_t a);
// The empty hook of the direction-preposition rule.
void PrepositionHookNoOp(CEngine* engine, int16_t a, int16_t b);

}  // namespace es_en
