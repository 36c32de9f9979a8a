// Agreement features and government records carried by every reading.
//
// All records are plain data: a reading copies them with memcpy and frees the
// owned lists with delete[]. The group, clause and valency rules fill and read
// them; the word model only copies and frees them. Records whose inner fields
// those rules have not fixed yet are opaque blocks of their final size class.
#pragma once

#include <cstdint>
#include "engine/spanish_english/core/framework.h"

namespace es_en {

inline constexpr int kFeatureRows = 20;
inline constexpr int kFeatureColumns = 12;

// Column meanings of a feature row (0 = not specified).
enum FeatureColumn : int {
  kFeaturePerson = 0,   // 1 first, 2 second, 4 third
  kFeatureNumber = 1,   // 1 singular, 2 plural
  kFeatureGender = 2,   // 1 masculine, 2 feminine, 4 third gender
  kFeatureVerbForm = 3, // 1..128 finite tenses, 256 imperative, 512 infinitive, 1024 gerund, 2048 participle
  kFeatureAnimacy = 4,  // 1 inanimate, 2 animate, 3 both
};

// One alternative combination of person, number, gender, verb form, animacy.
struct FeatureRow {
  int16_t col[kFeatureColumns];
  int16_t& operator[](int c) { return col[c]; }
  int16_t operator[](int c) const { return col[c]; }
};

// 20 rows of 12 signed 16-bit masks. Rows are filled from row 0 without gaps;
// a matrix whose first row has columns 0 to 3 all zero is empty.
struct FeatureMatrix {
  FeatureRow rows[kFeatureRows];
  FeatureRow& operator[](int r) { return rows[r]; }
  const FeatureRow& operator[](int r) const { return rows[r]; }
};
static_assert(sizeof(FeatureMatrix) == kFeatureRows * kFeatureColumns * 2);

// One government entry of a reading: which preposition or object kind the
// word governs. A reading holds ten; a list ends at the first frame whose
// govCode is NUL (or '0' for the noun, adjective and adverb look-ups).
struct GovernmentFrame {
  int16_t word;              // governed word position once bound; -1 in handed-out copies
  int16_t predicatePos;      // governing word position once bound
  int16_t predicateVariant;  // alternative of the governing position
  uint16_t govFlags;         // flag bits 1, 2 and 4 are tested by the primitives
  char govCode;              // kind letter: preposition class, 'A', 'a', '*', '7', ...
  char subCode;              // the letter after it
  int16_t govValue;
  char featureLetter;        // feature the governed word must carry; '0', ' ' or 0: none
  char mark;                 // e.g. 'D' on a frame whose kind was turned from 'D' into 'a'
  char spare[6];             // carried along, not read by the framework
};

// The compact copy of a GovernmentFrame that the clause frames store; passed by value.
// Empty result: all zero except word and predicateVariant -1.
struct PackedGovernment {
  int16_t word;
  int16_t predicatePos;
  int16_t predicateVariant;
  uint16_t govFlags;
  char govCode;
  char subCode;
  int16_t govValue;
  int16_t reserved;  // always 0
  char featureLetter;
  char mark;
};

// One valency entry of a reading (infinitive or gerund complement, with or
// without a preposition). kind 0 ends a list.
struct ValencySlot {
  int16_t argumentPos;    // -1 for an empty slot
  int16_t predicatePos;
  int16_t predicateAlt;
  char kind;
  char mark;
  int32_t values[4];
  char letters[4];
  int32_t moreValues[3];
  char moreLetters[4];
};

// Records whose fields belong to the valency and clause rules.
struct ClauseGovernment { int32_t data[16]; };  // prepositional (clause-government) frame, 8 per reading
struct VerbFrame { int32_t data[12]; };         // verb frame, 5 per reading

// Entry counts of the lists a reading may own (each null or a heap block).
inline constexpr int kValencyFrameEntries = 6;
inline constexpr int kValencyListEntries = 16;
inline constexpr int kClauseGovernmentEntries = 8;
inline constexpr int kGovernmentFrames = 10;
inline constexpr int kNounFrameEntries = 10;
inline constexpr int kVerbFrameEntries = 5;

}  // namespace es_en
