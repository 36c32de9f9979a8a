// The clause rule set: RunClauseRules walks the clause's predicates in turns
// over up to three analysis levels and records every stretch it decides as a
// clause variant. The frame is a state machine over the stages of a turn;
// the rules of each stage are functions that take the frame record and
// answer the stage that follows.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/clause_state.h"

namespace en_es {

class CEngine;

enum class ClauseStage : int16_t {
  kPreRules,        // the clause pre-rules and the last-word mark
  kClauseSetUp,     // once per call
  kTurnSetUp,       // once per predicate turn
  kLevelStart,      // rules on the first elements of level 1
  kLevelEntry,      // scan floor and top, then the entry or connector rules
  kLevelBody,       // the inner loop of the current level
  kBoundarySearch,  // between the current and the next predicate
  kTurnClose,       // no further predicate joins the clause
  kLevelPush,       // a connector opens a deeper level (frame.pushConnector)
  kLevelExit,       // the current level's stretch is done (frame.resumeStage follows)
  kRecordStretch,   // the current level's stretch is recorded (frame.resumeStage follows)
  kTurnEnd,         // the turn is over; the next one or the end sequence
  kEndSequence,     // clean, check, assemble or ask for a re-run
  kDone,
};

// The values of one call of the rule set, shared by every stage.
struct ClauseFrame {
  int16_t pred = 1;                  // current predicate number (1-based)
  int16_t cur = 1;                   // current clause element
  char curCat = ' ';                 // category of cur's word
  char predCode[kLevelCodeSize] = {};  // code of the next predicate's word
  int16_t afterPredicate = 0;        // the element after the level's predicate element
  int16_t clauseLastWord = 0;        // the clause's last word (the copy taken at entry)
  int16_t previousClauseEnd = 0;     // the last word of the previous clause
  // Hand-over between stages.
  int16_t pushConnector = 0;         // kLevelPush: the connector element
  int16_t recordFlags = 0;           // kRecordStretch: the variant's flags
  ClauseStage resumeStage = ClauseStage::kTurnEnd;  // after kLevelPush, kLevelExit, kRecordStretch
  int16_t answer = 1;                // what RunClauseRules returns
  int16_t noCommaFlag = 1;           // 1 at every turn set-up; 0 once the comma rules found a comma
  // The main-clause loop's comma scan and the boundary search.
  int16_t commaSeen = 0;             // the scan met a comma
  int16_t firstCommaElement = 0;     // the first comma it met; 0 none
  bool openNextStretch = false;      // kBoundarySearch: open the next stretch at cur at once
  int16_t candidateStart = 0;        // the boundary search's candidates; 0 none
  int16_t pendingStart = 0;
  int16_t reserveStart = 0;
  int16_t fresh = 1;
  int16_t bracketDepth = 0;
  char scanLetters[30] = {};         // positions 1..30 of the element under examination
  int16_t rescan = 0;                // the opened stretch restarts at its level entry
};

// Reloads frame->curCat from element frame->cur.
void LoadCurrentCategory(CEngine* engine, ClauseFrame* frame);
// Step 16: records the current level's stretch levelFirst..levelLast.
void RecordLevelStretch(CEngine* engine, ClauseFrame* frame, int16_t flags);
// Prepares the current level for its predicate; frame->afterPredicate gets
// the element after the predicate element.
void PrepareCurrentLevel(CEngine* engine, ClauseFrame* frame);
// The level push at element frame->pushConnector (levelKind, levelCode and
// levelIntroducer of the next level set by the caller); answers the level
// body of the new level, or the turn close when no predicate follows.
ClauseStage PushLevel(CEngine* engine, ClauseFrame* frame);
// The post-scan test of the level entry.
ClauseStage RunPostScanTest(CEngine* engine, ClauseFrame* frame);
// The end sequence of the rule set; answers 0 (run again) or 1.
int16_t RunClauseEndSequence(CEngine* engine, ClauseFrame* frame);

}  // namespace en_es
