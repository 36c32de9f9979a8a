// Group position bookkeeping: keeping the positions that a noun-group walk
// stores (NounGroupState, engine/spanish_english/core/automaton_state.h) on their words while
// rules delete, insert and move words of the word list; the questions every
// group rule asks about a group record; and the group flags of the words.
//
// Positions are 1-based word-list positions; 0 means none. runStart is never
// adjusted. Only the records 0..groupTop and the entries 0..positionTop are
// live and adjusted.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// After the word at `position` was deleted (kind '-'): a stored position equal
// to it becomes 0 (a record's start that lay before its open then names the
// word that moved in, and a record's end after its open moves back by one),
// greater ones decrease by one. A record that loses its open and an entry
// that loses its position are emptied; with `compact` the emptied ones are
// closed up and groupTop / positionTop drop by their number (without it the
// tops stay, so no live record falls above a top).
// Any other kind: a word was inserted after `position`; every stored position
// greater than it increases by one.
void ShiftGroupPositions(CEngine* engine, int16_t position, char kind, int compact);

// Deletes the word at `position` (DeleteWordListWordAt) and shifts the stored
// positions with compaction as `compact` says.
void DeleteWordKeepGroups(CEngine* engine, int16_t position, int compact);

// Moves the word at `from` before `to` (MoveWordListWord) and remaps every
// stored position onto its word; 0 when the move is refused (nothing changes).
int16_t MoveWordKeepGroups(CEngine* engine, int16_t from, int16_t to);

// Questions on the opening word of groupRecords[g]; 0 for a g outside the table.
int16_t GroupOpensWithNoun(CEngine* engine, int16_t g);
// Its first preposition reading has letter 3 'd'.
int16_t GroupOpensWithDe(CEngine* engine, int16_t g);
// A conjunction reading, or the class letter ','.
int16_t GroupOpensWithConjunction(CEngine* engine, int16_t g);

// Clears the group flags (CWord::marks: start, head, end) of the words from
// start to end, then sets the start flag on start, head on head, end on end.
void MarkGroupSpan(CEngine* engine, int16_t start, int16_t head, int16_t end);
void MarkSingleWordGroup(CEngine* engine, int16_t position);

// Indexes of the group flags in CWord::marks.
constexpr int kGroupStartMark = 0;
constexpr int kGroupHeadMark = 1;
constexpr int kGroupEndMark = 2;

}  // namespace es_en
