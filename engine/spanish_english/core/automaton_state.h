// The working state of the group automata in the engine context. The engine
// framework only allocates it; the automata (engine/spanish_english/automata,
// group_*) reset and use it. Positions are 1-based word-list positions; 0 (or
// -1 where noted) means none.
#pragma once

#include <cstdint>
#include "engine/spanish_english/core/framework.h"

namespace es_en {

// Entries of the noun-group walk's two stacks.
constexpr int kGroupRecordMax = 200;
constexpr int kAdjGramMarkCount = 5;

// One group found by a noun-group walk: its first word, the word that opened
// the record (a noun, a pronoun, a preposition de, a comma or a conjunction)
// and its last word.
struct GroupRecord {
  int16_t start = 0;
  int16_t open = 0;
  int16_t end = 0;
};

// A post-modifier, comma or conjunction waiting to be attached to a group.
struct PositionEntry {
  int16_t position = 0;  // 0 = free
  int16_t group = -1;    // -1 = not yet attached
};

// The noun-group table's working state; reset at the start of every walk.
struct NounGroupState {
  int32_t tableFlag = 0;
  int16_t markedPosition = 0;  // last post-modifier linked; -1 none
  int16_t parenPosition = 0;   // opening parenthesis of the current group; -1 none
  int16_t positionTop = -1;    // top index of positionStack; -1 empty
  int16_t groupTop = -1;       // top index of groupRecords; -1 empty
  int16_t genderMask = 7;      // FeatureRow gender bits of the current group; 7 any
  int16_t numberMask = 3;      // 1 singular, 2 plural; 3 any
  PositionEntry positionStack[kGroupRecordMax] = {};
  int16_t keptPosition = 0;
  int16_t runStart = 0;        // never shifted by the bookkeeping
  GroupRecord groupRecords[kGroupRecordMax] = {};
  int16_t followerPosition = 0;
  int16_t lastOpenPosition = 0;
  int16_t deHeadPosition = 0;
};

// The adjective-group table's five marks (mark 1 at index 0); 0 = unset.
struct AdjGramMarks {
  int16_t mark[kAdjGramMarkCount] = {};
};

}  // namespace es_en
