// The clause workspace of the engine context: the clause element list, the
// predicate list with its insertion log, the analysis levels, the registry of
// index variables and the span list of clause variants. The clause stage owns
// the operations; the types live here because the context is built in core.
//
// All indexes are 16-bit. Elements count from 1; element 0 stands for the
// position before the clause or for none. Predicates are numbered from 1 by
// the rules, while the list itself is 0-based.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/agreement.h"

namespace en_es {

inline constexpr int kElementMax = 250;          // by AddClauseElement
inline constexpr int kElementInsertMax = 251;    // by InsertClauseElement
inline constexpr int kElementSlots = 252;        // slots 0..251
inline constexpr int kPredicateMax = 30;
inline constexpr int kInsertionLogMax = 252;
inline constexpr int kLevelMax = 3;              // levels 1..3
inline constexpr int kLevelSlots = kLevelMax + 2;  // slot 0 unused, slot 4 a scratch level
inline constexpr int kLevelElementMax = 256;
inline constexpr int kIndexVariableMax = 100;
inline constexpr int kLevelCodeSize = 1537;      // 1536 positions and a NUL

// How RemoveClauseElement renumbers a stored index v of the removed element k
// (an index below k is never changed; one above k always moves down by one).
enum IndexKind : int32_t {
  kIndexClears = 0,      // v = k becomes 0
  kIndexKeeps = 1,       // v = k stays: it names the element that followed
  kIndexMovesDown = 2,   // v = k becomes k - 1 (any other kind does the same)
};

// A caller's element index and how a removal renumbers it.
struct IndexRef {
  int16_t* pointer;
  int32_t kind;
};

// One recorded clause piece.
struct ClauseVariant {
  int16_t first = 0;
  int16_t last = 0;
  int16_t lastPredicate = 0;
  int16_t predicateShift = -1;
  int16_t levelPredicate = 0;
  int16_t levelVerbElement = 0;
  int16_t afterPredicate = 0;
  int16_t introducer = 0;
  int16_t level = 2;
  char kind = ' ';
  char code[kLevelCodeSize] = {};
  uint32_t flags = 0;
};

struct SpanNode {
  SpanNode* next = nullptr;
  SpanNode* prev = nullptr;
  ClauseVariant variant;
};

// The clause's pieces in the order recorded; heap nodes owned by the list.
struct SpanList {
  SpanNode* head = nullptr;
  SpanNode* tail = nullptr;
};

// A 16-bit element index of a caller, renumbered while it is registered.
struct IndexVariable {
  int16_t* pointer = nullptr;
  int32_t kind = kIndexClears;
};

struct ClauseWorkspace {
  // ---- Element list ----------------------------------------------------------------
  int16_t elementCount = 0;                  // 0..kElementInsertMax
  int16_t elementStart[kElementSlots] = {};  // first word of element k
  int16_t elementHead[kElementSlots] = {};   // head word; slot 0 the word before the clause

  // ---- Predicate list ----------------------------------------------------------------
  int16_t predicateCount = 0;                   // 0..kPredicateMax
  int16_t predicates[kPredicateMax] = {};       // element (during the main pass group) indexes
  int16_t insertionLogCount = 0;
  int16_t insertionLog[kInsertionLogMax] = {};  // list position of each logged insertion

  // ---- Analysis levels (1..3; level 4 only takes writes for level L + 1 at 3) --------
  int16_t currentLevel = 1;
  int16_t levelFirst[kLevelSlots] = {};
  int16_t levelLast[kLevelSlots] = {};
  int16_t levelIntroducer[kLevelSlots] = {};
  int16_t levelBoundary[kLevelSlots] = {};
  int16_t levelPredicate[kLevelSlots] = {};     // 1-based predicate number
  // The members of the level's (coordinated) subject, filled by the clause
  // transfer preparation and read by the Spanish agreement.
  int16_t levelElements[kLevelSlots][kLevelElementMax] = {};
  int16_t levelElementCount[kLevelSlots] = {};
  int16_t levelPredicateShift = 0;
  char levelKind[kLevelSlots] = {};
  int16_t levelVerbElement[kLevelSlots] = {};
  char levelAnalysis[kLevelSlots][kLevelCodeSize] = {};
  char levelCode[kLevelSlots][kLevelCodeSize] = {};
  int16_t scanFloor[kLevelSlots] = {};          // lowest element of the level's backward scans
  int16_t scanTop[kLevelSlots] = {};            // the element before the level's predicate element
  // Elements of the predicates of the piece being transferred, lowest first.
  int16_t levelPredicateElements[kLevelSlots][kPredicateMax] = {};
  int16_t levelPredicateElementCount[kLevelSlots] = {};
  // Per-level marks of the clause transfer preparation, by element.
  char levelTransferMarks[kLevelSlots][kElementSlots] = {};
  // The level's subject element (0 none), the agreement of its subject and
  // the element of its predicate's complement. The subject's members are
  // levelElements / levelElementCount above.
  int16_t levelSubject[kLevelSlots] = {};
  AgreementFeatures levelAgreement[kLevelSlots];
  int16_t levelComplement[kLevelSlots] = {};

  // ---- Single values of the rule set -------------------------------------------------
  int16_t pendingValue = 0;       // an element a conjunction rule noted; 0 none
  int16_t openBrackets = 0;
  int16_t closeBrackets = 0;
  int16_t commaRuleFlag = 0;
  char prePredicateCategory = ' ';  // positions 1, 2, 5 of the element before the predicate
  char prePredicateSubclass = ' ';
  char prePredicatePos5 = ' ';
  int32_t verbResolutionValue = 0;

  // ---- Index-variable registry -----------------------------------------------------
  int16_t indexVariableCount = 0;
  IndexVariable indexVariables[kIndexVariableMax];

  // ---- Clause preparation and the rule set ---------------------------------------------
  int16_t infinitiveCount = 0;
  int16_t scanStart = 0;    // where the next group scan starts
  int16_t scanOrigin = 0;   // where the present group case began
  int16_t scanFirst = 0;    // first and head word of the last scan
  int16_t scanHead = 0;
  char elementCode[kLevelCodeSize] = {};  // the code of the last scanned group
  // The phrase the last scan gave, which AppendPhraseElement adds.
  char pendingPhraseCode[kLevelCodeSize] = {};
  int16_t pendingPhraseStart = 0;
  int16_t pendingPhraseHead = 0;
  int16_t pendingPhraseWord = 0;     // the word that takes the phrase's preposition
  int16_t pendingPhraseElement = 0;  // the element count AppendPhraseElement saw
  // Set by the main pass for the last run of the rule set it allows on one
  // clause: that run completes the clause instead of asking for a re-run.
  int16_t rerunCheckOff = 0;
};

}  // namespace en_es
