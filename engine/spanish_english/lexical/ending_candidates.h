// The walk of the ending trie that yields the candidates of a missing word,
// and the replacement filters (internal to the analysis of missing words).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/ending_tree.h"

namespace es_en {

class CEngine;

namespace lexical {

inline constexpr int kCandidateSize = 256;
inline constexpr int kCutMax = kEndingKeySize - 1;

// Which records, filter and "sal" rule a walk uses.
struct EndingWalkRules {
  bool service = false;         // the single-word service's walk
  bool asLoaded = false;        // slots from the records as loaded (service walk)
  bool salAtRoot = true;        // "sal"/"SAL" is completed from record 1
  int16_t mode = 0;             // AnalyzeUnknownWord mode (0, 1, 2) or the service's key rule
  int16_t minimumMatch = 0;     // service: the least matchLength; 0 the candidate alone
};

// The state of one walk; it lives in the caller between calls.
struct CEndingWalk {
  char word[128] = {};
  int16_t length = 0;
  int32_t node = 1;
  int16_t position = 0;     // 1-based index of the cut ending's first character
  int32_t record = 1;
  int16_t slot = 0;         // slots of the current record already offered
  bool offering = false;    // the current record's slots are being offered
  bool rootMatched = false;
  int16_t previousCut = 0;  // length of the previous candidate's cut ending
  int16_t splitAt = 0;      // the position stem and cut were last split at (0: none)
  // The last candidate found.
  char stem[128] = {};
  char cut[kCutMax + 1] = {};
  char replacement[kEndingKeySize] = {};
  int16_t stemLength = 0;
  int16_t replacementLength = 0;
  char candidate[kCandidateSize] = {};
  char key[kCandidateSize] = {};  // the text the service walk looked up
  int32_t further = 0;      // the look-up's further-entries indicator
  // Within one NextEndingCandidate: the last candidate was known to begin no
  // entry, so the engine's window slots hold no marks or second texts.
  bool windowClear = false;
  // Within one NextEndingCandidate: the filter's tests of the word before
  // (-1 not made yet, else 0 or 1); that word does not change meanwhile.
  int8_t previousClitic = -1;
  int8_t previousDeterminer = -1;
  // Within one NextEndingCandidate: whether the window text behind the token
  // lets a candidate's key be tested without building it (-1 not tested yet).
  int8_t windowStartsKey = -1;
  // The analysis walk's first call: known to begin nothing, every candidate
  // stands for all; what its look-ups met.
  bool started = false;
  bool beginsNothing = false;
  bool metNothing = false;   // a candidate was known to begin no entry
  bool askedEntry = false;   // a candidate was looked up in full

  void Start(const char* text, int16_t previousCutLength);
  // The current record's slots are done: the walk goes on one character left.
  void GoLeft() { offering = false; }
};

// The next candidate the dictionary knows (its records filled by the look-up),
// or 0 when the walk is over.
int16_t NextEndingCandidate(CEngine* engine, CEndingWalk& walk, const EndingWalkRules& rules);

// The filter of AnalyzeUnknownWord: 1 accepts the replacement at *slot (which
// it may move to a later slot of the record), 0 rejects.
int16_t AcceptReplacement(CEngine* engine, const char* stem, const char* cut, int32_t record, int16_t* slot);

// The record's text for slot number i (1-based) in the merged or the as-loaded
// view; null when the slot is empty or names no record.
const char* SlotText(int32_t record, int16_t i, bool asLoaded);

}  // namespace lexical

}  // namespace es_en
