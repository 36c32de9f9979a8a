// Valency frames: which valency entries of a predicate its infinitive or
// gerund complement fills, where the governor of such a complement stands,
// and how a matched frame is carried into the sentence.
//
// A frame is the caller's array of kValencyFrameEntries ValencySlot filled
// from the front; the first slot of kind 0 (ValencyKind) ends it. Every
// operation clears the frame first (all bytes 0, argumentPos -1), so a failed
// search leaves an empty frame. Positions follow GetWordAt (1-based word list
// in the lexical phase, 0-based sentence slots afterwards); -1 is none. Level
// k is a clause level 0..4, -1 for no clause context (the word-list stage
// always uses -1).
//
// Changes: the matchers may run FindClauseSubject and FillObjectSlots for
// level 0 (a predicate of person 4 and number 1 without subject); trial 4 of
// MatchValencyFrame removes the reflexive clitic for one try and always puts
// the eight clitic slots back. ApplyValencyFrame changes the sentence.
#pragma once

#include <cstdint>

#include "engine/core/features.h"

namespace es_en {

class CEngine;
class CWord;

// Sets every slot of the frame to the cleared state.
void ClearValencyFrame(ValencySlot* frame);

// --- Matching a predicate against an argument ------------------------------------------

// The entries of predicate word W (at position a, class letter c: 'v', 'n',
// 'a' or 'd') that argument word X fills after preposition word P (null for
// none), at level k. Answers the kind of the first slot: non-zero = matched.
char MatchValencySlotsForWord(CEngine* engine, ValencySlot* frame, CWord* predicate, int16_t a, char c,
                              CWord* preposition, CWord* argument, int16_t k);
// The same for alternative j of sentence slot p; every filled slot gets
// predicatePos p and predicateAlt j. 1 on a match, else 0.
int16_t MatchValencySlots(CEngine* engine, ValencySlot* frame, int16_t j, int16_t p, char c, CWord* preposition,
                          CWord* argument, int16_t k);
// Locates the argument (A, or -1 to search right of M) and its preposition,
// checks the words between, and tries the predicate's alternatives. On a
// match every filled slot gets argumentPos A. 1 or 0.
int16_t MatchValencyFrame(CEngine* engine, ValencySlot* frame, int16_t k, int16_t M, char c, int16_t A);
// MatchValencyFrame at level 0 into a scratch frame.
int16_t CanMatchValencyFrame(CEngine* engine, int16_t M, char c, int16_t A);

// --- The governor of an argument --------------------------------------------------------

// Searches leftwards from argument position A for the word whose entries A
// fills; the governor's position (the frame filled), or -1.
int16_t BuildValencyFrameAt(CEngine* engine, int16_t A, ValencySlot* frame, int16_t k);
// A copy of the first slot of BuildValencyFrameAt's frame into out (kind 0
// when none); answers out.
ValencySlot* GetGoverningValencySlotAt(CEngine* engine, ValencySlot* out, int16_t A, int16_t k);
// BuildValencyFrameAt's answer, frame discarded.
int16_t TestValencyFrameAt(CEngine* engine, int16_t A, int16_t k);
// Sentence stage: finds the governor (with the fall-backs for an argument
// that opens an embedded level 1) and applies the frame. 1 when applied;
// 0 at once in the word-list stage.
int16_t MatchClauseValency(CEngine* engine, int16_t A, ValencySlot* frame, int16_t k);
// Carries the frame into the sentence: narrows the governor at G, stores the
// frame in its readings, makes sure a preposition stands before the argument
// at A (inserting an empty "@" one), sets the English preposition and verb
// form, and for a mark-'d' entry puts "again" after the argument. 1 when
// applied, 0 (nothing changed) when the frame is empty or G is not valid.
int16_t ApplyValencyFrame(CEngine* engine, int16_t G, int16_t A, ValencySlot* frame);

}  // namespace es_en
