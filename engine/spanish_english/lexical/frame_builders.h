// Frame records of a reading decoded from its grammar code.
//
// The dictionary says what arguments a word takes by letters at fixed
// grammar-code positions, mostly in pairs: the first letter says what the
// argument is, the second in what form it comes; '0' at the first position
// means the pair is empty. The builders below turn these letters into the
// records of frame_records.h that the clause, valency and transfer rules
// match against a clause. Each reads only the reading's class letter and
// grammar code and writes only its own records; the word argument (the
// reading's owner) is not read. Lists are allocated on first use; a list that
// cannot be allocated stays absent. Nothing is reported.
//
// A pair or entry that is decoded but not counted (its form letter is '0') is
// cleared again, so neither the next pair written over it nor a reader of the
// list sees its letters.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"

namespace es_en {

class CEngine;
class CHomonym;
class CWord;

// --- Valency frames and complement slots ----------------------------------------

// Rebuilds the valency frame (6 slots): the argument pairs of nouns,
// adjectives, adverbs and verbs, then for verbs the '*' slot of code position
// 130 and the aspect slot of position 415.
void BuildValencyFrame(CWord* word, CHomonym* reading);
// Rebuilds the 16 complement slots of a verb reading; a reading of another
// class that has the list gets it cleared.
void BuildComplementSlots(CWord* word, CHomonym* reading);

// --- Government frames, noun frames, own frame ----------------------------------

// Clears the 10 government frames and decodes them by class, then adds the
// copula frame (AddCopulaFrame).
void BuildGovernmentFrames(CWord* word, CHomonym* reading);
// Gives frames[count] its sub letter. A frame of kind 'D' becomes kind 'A'
// with mark 'D' and gets a copy of kind 'a' after it when that fits in the
// 10 frames. Answers the number of frames it leaves (1 or 2).
int16_t SetFrameSubLetter(CEngine* engine, char letter, GovernmentFrame* frames, int16_t count);
// A verb with '2' at position 130 and fewer than 10 frames gets the frame of
// its copula sense (positions 425 and 426) after its last frame.
void AddCopulaFrame(CWord* word, CHomonym* reading);
// Nouns: up to three noun frames from positions 4, 50 and 52. The list is
// allocated (zeroed) when first needed and otherwise not cleared: rules may
// have written frames of their own.
void BuildNounFrames(CWord* word, CHomonym* reading);
// Clears the own frame; a verb with "07" at positions 5 and 6 gets kind '*'.
void BuildVerbOwnFrame(CWord* word, CHomonym* reading);

// --- Prepositional frames and verb patterns -----------------------------------------

// Nouns: 3 pairs; verbs: 4 pairs of the first group and 3 of the second, each
// group with its primary entries moved to its front.
void BuildPrepositionalFrames(CWord* word, CHomonym* reading);
// Clears the pattern list and decodes 5 verb pairs (primary comparison
// patterns moved to the front) or 3 adjective pairs.
void BuildVerbPatterns(CWord* word, CHomonym* reading);

}  // namespace es_en
