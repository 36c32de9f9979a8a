// The word-information table of the English-to-Spanish engine: one record
// per word of the window with its source span, link, texts and property
// slots, kept in an ordered list by source start; and the output items with
// their target spans.
//
// Conventions:
// - Ids are 10000 + record index and valid only within their window (the
//   driver sets the counts to 0 per window); an id outside 10000 .. 10000 +
//   recordCount - 1 names no record and every operation ignores it.
// - Records hold window positions; an output item holds its record's span
//   mapped to caller positions and its target span in the output text.
// - Window positions are tested against the map size by the maps (positions
//   past it map to nothing).
// - All storage is allocated by the constructor; nothing here reports, throws
//   or locks.
#pragma once

#include <cstdint>

#include "engine/core/word_info_maps.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

class CEngine;
class CWordList;
struct WordRecord;

inline constexpr int32_t kFirstWordId = 10000;
inline constexpr int32_t kLastWordId = 31999;
inline constexpr int kWordInfoSlots = 4;
inline constexpr int kWordInfoParts = 4;
inline constexpr int kWordInfoTextSize = 128;

inline constexpr int32_t kWordInfoRemoved = 2;  // `state`: removed or merged
inline constexpr int32_t kWordInfoMadeHere = 1;  // `flags`: made for an output item
inline constexpr int16_t kLinkCleared = -2;
inline constexpr int16_t kLinkNoToken = -3;

// One per-word property sent to the host: a character (flag bit 0), a
// second character (bit 1, '0' by default), a 32-bit value (bit 2) and an
// owned string (bit 3). Copies copy the string.
struct PropertySlot {
  PropertySlot() = default;
  PropertySlot(const PropertySlot& other) { *this = other; }
  PropertySlot& operator=(const PropertySlot& other);
  ~PropertySlot() { FreeString(); }

  // Frees the old string and keeps a copy (null: none); false when the copy
  // cannot be had (the string is then unset).
  bool SetString(const char* text);
  // Frees the owned string and clears flag bit 3.
  void FreeString();
  // Everything unset.
  void Clear();

  char charValue = 0;
  char charValue2 = '0';
  int32_t intValue = 0;
  char* string = nullptr;
  int16_t flags = 0;
};

struct WordInfo {
  int32_t sourceStart = 0;   // window position (caller position in an output item)
  int32_t sourceLength = 0;  // 0: no span
  int16_t link = kLinkCleared;
  char text[kWordInfoTextSize] = {};
  char partTexts[kWordInfoParts][kWordInfoTextSize] = {};
  int16_t partNumbers[kWordInfoParts] = {};
  int16_t wordIndex = 0;  // set in output items
  int32_t flags = 0;
  int32_t state = 0;
  WordInfo* prev = nullptr;  // ordered list, by source start
  WordInfo* next = nullptr;
  int32_t listMark = -1;
  PropertySlot slots[kWordInfoSlots];
};

// Link -2, texts and part numbers empty, word index, flags, state and list
// pointers 0, list mark -1, property slots cleared. The span stays.
void ClearWordInfo(WordInfo* record);

class CWordInfoTable final : public CWordInfoMaps {
 public:
  // Maps of `positions` entries, `records` records and `outputs` output
  // items; a failed allocation leaves the table invalid and without storage.
  CWordInfoTable(int32_t positions, int32_t records, int32_t outputs);
  ~CWordInfoTable() override;
  CWordInfoTable(const CWordInfoTable&) = delete;
  CWordInfoTable& operator=(const CWordInfoTable&) = delete;

  // The position maps (SkipUnmappedForward, SkipUnmappedBackward, MapRange,
  // MapSpan, FindSpanAt, ResetPositions, GetSourceSpan) come from the base.

  // ---- Records ----------------------------------------------------------------
  // A record for window positions start..end (inclusive) moved to mapped
  // positions; *id its id, -1 when the table is full or nothing is mapped.
  void AddSpan(int32_t start, int32_t end, int32_t* id);
  // A record without span (link -3); 0 when full (*id untouched).
  int AddWord(int32_t* id);
  // b is marked merged; a then ends where b ends (both with spans, b not
  // before a).
  void InheritSpan(int32_t a, int32_t b);
  // a is marked merged; b then starts where a starts (same conditions).
  void MergeSpans(int32_t a, int32_t b);
  // The record keeps its first `keep` characters, a new record covers its
  // last `rest` (-1: all after keep); both moved to mapped positions. *newId
  // the new id, 0 when the lengths do not fit or the table is full.
  void SplitWord(int32_t id, int32_t* newId, int32_t keep, int32_t rest);
  void SetFlag(int32_t id);
  // Marks the record removed (state 2).
  void MarkRemoved(int32_t id);
  // *link = the record's link, -3 for an id that names no record; 1 when the
  // id names one.
  int GetKind(int32_t id, int16_t* link) const;
  // Part n (1..4) of the record; a null text or number 0 sets the number to 0
  // only. Texts are cut at 127 characters.
  void SetPart(int n, int32_t id, const char* text, int16_t number);
  void SetPart1(int32_t id, const char* text, int16_t number) { SetPart(1, id, text, number); }
  void SetPart2(int32_t id, const char* text, int16_t number) { SetPart(2, id, text, number); }
  void SetPart3(int32_t id, const char* text, int16_t number) { SetPart(3, id, text, number); }
  void SetPart4(int32_t id, const char* text, int16_t number) { SetPart(4, id, text, number); }
  // The record of a valid id, else null.
  WordInfo* Record(int32_t id);
  const WordInfo* Record(int32_t id) const;
  bool RecordSpan(int32_t id, int32_t* start, int32_t* length) const override;
  // Slot `slot` (0..3) of record `id` gets the character and its flag bit 0;
  // 0 (nothing changed) for an id outside the table or a bad slot.
  int SetSlotChar(int32_t id, int slot, char ch);

  // ---- Words ------------------------------------------------------------------
  // Gives every token of the list its record and id.
  void AssignWordIds(CWordList* list);
  // Copies link, text and parts of tokens 1..count into their records and puts
  // the id into paradigm element 31 of word records 1..count where elements 30
  // and 31 are both 0.
  void StoreSentence(CWordList* list, WordRecord* words, int32_t count);

  // ---- Output items -----------------------------------------------------------
  // An item for target characters targetStart..targetEnd (inclusive) of the
  // record `id`; an id that names no record first gets a new record (AddWord,
  // SetFlag). 0 when nothing was added.
  int AddOutputSpan(int32_t targetStart, int32_t targetEnd, int32_t id, int16_t wordIndex);
  // Copies the record into the next item with its source span mapped; 0
  // without adding when the table is full or the span does not map.
  int AppendOutputSpan(int32_t targetStart, int32_t targetEnd, const WordInfo& record, int16_t wordIndex);
  // After oldLength output characters at position became newLength: moves the
  // boundaries at or after the position, never to before it. Answers 1.
  int ShiftTargetSpans(int32_t position, int32_t oldLength, int32_t newLength);
  // Item `index` (from 0); outside the items zeros and link -2.
  void GetOutputSpan(int32_t index, int32_t* sourceStart, int32_t* sourceLength, int32_t* targetStart,
                     int32_t* targetLength, int16_t* link) const override;
  int32_t OutputItemCount() const override { return outputCount; }
  // The item copy, null outside the items.
  const WordInfo* OutputItem(int32_t index) const;

  int32_t recordCapacity;
  int32_t outputCapacity;
  WordInfo* records = nullptr;
  int32_t recordCount = 0;
  WordInfo* orderHead = nullptr;
  WordInfo* outputItems = nullptr;
  WordInfo* targetSpans = nullptr;  // sourceStart/sourceLength: the target span
  int32_t outputCount = 0;
  int32_t storedWordCount = 0;
  int32_t idWordCount = 0;
  CEngine* engine = nullptr;  // back-pointer, set by the engine's construction

 private:
  WordInfo* NewRecord(int32_t* id);
  void LinkOrdered(WordInfo* record);
  void FreeStorage();
};

}  // namespace en_es
