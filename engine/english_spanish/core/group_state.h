// The state of the English group analysis in the engine context: the group
// stack with the clause openings, the segment starts, the clause-opening
// marks, the verb-chain scratch, the phrase spans and the saved sentence
// words. The group stage owns the operations; the types live here because the
// context is built in core.
//
// All indexes are 16-bit word or group indexes. Groups count from 1; slot 0
// of both group lists stands for the position before the sentence.
#pragma once

#include <cstdint>

namespace en_es {

struct WordRecord;

inline constexpr int kGroupMax = 250;            // groups of one clause
inline constexpr int kGroupSlots = 252;          // slots 0..251
inline constexpr int kClauseOpeningMax = 30;     // openings of one clause
inline constexpr int kSegmentSlots = 32;         // segment starts, 1-based, ended by 0
inline constexpr int kPhraseSlots = 252;         // spans 1..250, the end entry and slot 0
inline constexpr int kGroupCodeSize = 1537;      // 1536 positions and a NUL

struct GroupAnalysis {
  // ---- Group stack ------------------------------------------------------------
  int16_t groupCount = 0;                 // 0..kGroupMax
  int16_t groupStart[kGroupSlots] = {};   // first word of group g
  int16_t groupHead[kGroupSlots] = {};    // the word that carries group g's code
  int16_t verbGroup = 0;                  // last group pushed with a 'v' or 'i' code
  int16_t clauseCount = 0;                // openings since the last clause was finished
  int16_t clauseFirstGroup[kClauseOpeningMax + 1] = {};  // slot 0 is 1

  // ---- Segment starts: words at which a new clause must begin -------------------
  int16_t segmentStarts[kSegmentSlots + 1] = {};  // 1-based; 0 ends the list
  int16_t segmentCursor = 0;                      // the next start to be reached

  // ---- Clause bookkeeping of the main pass --------------------------------------
  int16_t previousClauseEnd = 0;  // last word of the previous clause
  int16_t verbGroupEnd = 0;       // last word of the most recent verb group
  int16_t pendingSegments = 0;    // pieces left for ResolvePendingSegments
  int16_t pendingGroup[31] = {};  // 1-based: the group of each pending word
  int16_t coordinatedWord = 0;    // a past form met after a coordinating conjunction
  char pendingMark = '0';         // clause-opening state of the builders
  int16_t pendingValue = 0;

  // ---- Verb-chain scratch (one auxiliary chain at a time) -----------------------
  int16_t chainCursor = 0;
  int16_t chainStart = 0;
  int16_t chainHead = 0;
  int16_t savedVerbGroupEnd = 0;
  char chainCode[kGroupCodeSize] = {};
  char* chainCodePointer = nullptr;  // the code buffer of the latest auxiliary chain
  int16_t firstAuxiliaryWord = 0;    // first auxiliary word met in that chain, 0 none
  int16_t firstAdverbWord = 0;       // first adverb met in that chain, 0 none
  int16_t savedChainStart = 0;       // start word of the latest outer chain
  int16_t causativeForm = 0;         // the form of causative "have" (a's first variant form)

  // ---- Phrase spans: covered stretches in sentence order, without overlap ------
  int16_t phraseCount = 0;
  int16_t phraseStart[kPhraseSlots] = {};  // slot 0 holds 0; the entry after the last 0
  int16_t phraseEnd[kPhraseSlots] = {};

  // ---- -ing words: neighbour cursors, the group code they build, the participle --
  int16_t prevWordCursor = 0;            // word index; 0 or below is the sentinel slot
  int16_t nextWordCursor = 0;
  int16_t participleWord = 0;            // remembered by the participle and noun-form steps
  char ingGroupCode[kGroupCodeSize] = {};
  const char* ingRule = "";              // the -ing rule that decided last

  // ---- Saved sentence words -------------------------------------------------------
  WordRecord* savedWords = nullptr;  // records 0..savedWordCount, or null
  int16_t savedWordCount = 0;
};

}  // namespace en_es
