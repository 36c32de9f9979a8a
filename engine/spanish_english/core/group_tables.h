// The node tables of the three group automata (LEXNOUN, LEXADJ, LEXVERB files)
// and the rule weights of the part-of-speech disambiguation (LEXOMON file).
// Process-wide static storage, filled once by the first engine's Initialize.
//
// Node table file, little-endian: a 4-byte header (not interpreted), then one
// 10-byte record per node, node 1 first: i16 next, i16 call, i16 test, i16
// action, u8 argument, u8 return flag ('1' returns). Only the low bytes of the
// test and action codes count. Bytes after the last node are ignored.
// Weight file: 24 rows of 102 bytes, 100 weights stored as (byte - 20) mod 256,
// then 2 bytes that are dropped.
#pragma once

#include <cstdint>

#include "engine/core/data_file.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;

constexpr int kNounGroupNodes = 146;
constexpr int kAdjGroupNodes = 59;
constexpr int kVerbGroupNodes = 133;
constexpr int kNodeTableHeaderSize = 4;
constexpr int kNodeRecordSize = 10;
constexpr int kWeightRows = 24;
constexpr int kWeightColumns = 100;
constexpr int kWeightRowFileSize = 102;
constexpr uint8_t kWeightFileBias = 20;
constexpr uint8_t kReturnFlag = '1';

// One node of a group automaton, 1-based in its table.
struct AutomatonNode {
  int16_t next;        // non-returning: next node; returning: 0 success, else caller + next
  int16_t call;        // 0 ordinary; else the sub-automaton starting at this node
  uint16_t test;       // condition code, 0..255
  uint16_t action;     // action code, 0..255
  uint8_t argument;    // the condition's argument
  uint8_t returnFlag;  // kReturnFlag: return after the action
};

// Index 0 unused: g_grammarNodes[n] is node n.
extern AutomatonNode g_grammarNodes[kNounGroupNodes + 1];
extern AutomatonNode g_adjGramNodes[kAdjGroupNodes + 1];
extern AutomatonNode g_verbGramNodes[kVerbGroupNodes + 1];
// Row r, column c: the weight of rule c of scorer row r.
extern uint8_t g_homonymFactors[kWeightRows][kWeightColumns];

// Each: 0; -21 with its not-found message; -22 with its read-error message for
// a missing header or a short node. A file shorter than its node count is a
// read error for all three tables (no node is ever left undefined).
int16_t LoadGrammar(const char* name);   // LEXNOUN: ": grammar not found" / ": grammar read error"
int16_t LoadAdjGram(const char* name);   // LEXADJ: ": file not found (LoadAdjGram)" / ": LoadAdjGram (read error)"
int16_t LoadVerbGram(const char* name);  // LEXVERB: ": verb gram not found" / ": LoadVerbGram (read error)"

// LEXOMON: 0; -21 ": omon not found"; -22 from LoadFactor.
int16_t LoadHomonymFactors(const char* name);

// Row `row` from the open file, byte by byte; each byte is stored as it comes,
// so a short row keeps the weights read before the failure. 0 or -22
// ": file read error (LoadFactor)".
int16_t LoadFactor(DataFileHandle* file, int16_t row);

// score += *weight; the weight moves one step by direction within 0..100
// (direction 0 leaves it). The weights are shared by all engines of the
// process, so the step is atomic. The engine is not used.
void AddRuleWeight(CEngine* engine, uint8_t* weight, int16_t direction, int32_t* score);

}  // namespace es_en
