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

// The answers of the group and agreement searches the score rules ask while
// one word's score table is filled. No word changes meanwhile, and the rows
// of the table's several score functions ask many of them again. Keyed on the
// query and its arguments (PosQueryKey); the fill empties it when it starts
// and switches it off when it ends, so outside a fill nothing is kept or
// found. Bounded: a full memo keeps no more.
class CPosQueryMemo {
 public:
  void Start() {
    count_ = 0;
    on_ = true;
  }
  void Stop() { on_ = false; }
  // True when the answer of key is kept; *answer is it.
  bool Find(uint64_t key, int* answer) const {
    for (int i = 0; on_ && i < count_; ++i)
      if (keys_[i] == key) {
        *answer = answers_[i];
        return true;
      }
    return false;
  }
  void Keep(uint64_t key, int answer) {
    if (!on_ || count_ == kSlots) return;
    keys_[count_] = key;
    answers_[count_++] = answer;
  }
  // The kept answer of key, else compute()'s, kept.
  template <class Compute>
  int Answer(uint64_t key, Compute compute) {
    int answer = 0;
    if (Find(key, &answer)) return answer;
    answer = compute();
    Keep(key, answer);
    return answer;
  }

 private:
  static constexpr int kSlots = 24;
  bool on_ = false;
  int count_ = 0;
  uint64_t keys_[kSlots] = {};
  int answers_[kSlots] = {};
};

// The key of query kind (a letter) with two positions and two class letters.
inline uint64_t PosQueryKey(char kind, int q, char x, int r = 0, char y = 0) {
  return static_cast<uint64_t>(static_cast<uint8_t>(kind)) << 56 |
         static_cast<uint64_t>(static_cast<uint16_t>(q)) << 40 | static_cast<uint64_t>(static_cast<uint8_t>(x)) << 32 |
         static_cast<uint64_t>(static_cast<uint16_t>(r)) << 16 | static_cast<uint64_t>(static_cast<uint8_t>(y));
}

}  // namespace es_en
