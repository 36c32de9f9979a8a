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

#include "engine/spanish_english/core/features.h"

namespace es_en {

class CEngine;
class CWord;

// --- Matching a predicate against an argument ------------------------------------------

// --- The governor of an argument --------------------------------------------------------

}  // namespace es_en
