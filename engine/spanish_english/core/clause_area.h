// The record types of the clause area of the engine context: the clause
// frames of five nested levels, the sub-clause table and the per-sentence
// values of the syntax, transfer and synthesis (fields in engine.h). The
// framework only holds them; the clause analysis fills and reads them through
// its accessors (engine/spanish_english/core/clause_store.h), and every
// sentence edit keeps the positions stored here on their words.
//
// Positions are int16 sentence positions, -1 none. Every slot record begins
// with the three fields word, predicatePos, predicateVariant (the governed
// word, the governing position and its alternative, -1 any).
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

constexpr int CLAUSE_LEVELS = 5;
constexpr int SUB_CLAUSE_MAX = 100;
constexpr int kObjectSlots = 3;
constexpr int kSubjectSlots = 3;
constexpr int kComplementSlots = 4;
constexpr int kCliticSlots = 8;
constexpr int kLevelValencySlots = 6;

// One argument group: from govFlags on the packed government entry it was
// made from, so a packed entry is a slot once word and predicate are set.
using GroupSlot = PackedGovernment;

// One clitic pronoun of a level.
struct CliticSlot {
  int16_t word;
  int16_t predicatePos;
  int16_t predicateVariant;
  char role;  // 'R' reflexive, 'P' direct object, 'I' indirect object, 0 none
};

// One verb of the clause with the subject found for it.
struct SubClauseEntry {
  int16_t verb;  // -1 no verb
  GroupSlot subject;
  char entryFlag;
};

// The government of a level's first word (the opener) by its predicate, as
// the prepositional-government and clause-government searches answer it.
struct GovernmentRecord {
  int16_t word;
  int16_t predicatePos;
  int16_t predicateVariant;
  int16_t reserved0;
  int32_t subjectFlag;
  int32_t kind;
  char framePrep;   // preposition letter that must introduce the clause
  char letters[2];  // the two letters after it
  char reserved1;
  int32_t tenseGroupA;
  int32_t tenseGroupB;
  int16_t byteValue;
  int16_t reserved2;
  int32_t standaloneUse;
  int16_t value;  // the answer of the government searches; 0 = not governed
  char finalByte;
  char reserved3;
  int32_t markFlags[2];  // written by the prepositional-government search only
};

// The verb frame entry of the predicate's reading chosen by the synthesis,
// copied whole (the rest stays the frame's bytes).
struct VerbPatternRecord {
  int16_t word;
  int16_t predicatePos;
  int16_t predicateVariant;
  char rest[sizeof(VerbFrame) - 3 * sizeof(int16_t)];
};
static_assert(sizeof(VerbPatternRecord) == sizeof(VerbFrame));

}  // namespace es_en
