// The word information table of the engine context: one record per word of
// the current window, keyed by word id (10000 + record index), with the word's
// span in the window, its dictionary number, a merged state and three small
// property slots; the position maps from window positions to positions of the
// caller's text; and the output spans of the window's target text.
//
// Conventions:
// - Window positions and caller-text positions are 0-based; a span is
//   (start, length). A map entry of -1 means "no caller character here" (a
//   blank or a character the window copy inserted).
// - Ids are valid only within their window: the driver resets recordCount and
//   outputCount per window. Every operation ignores an id outside
//   10000 .. 10000 + recordCount - 1; 0 is the id of a word without a record.
// - A full table (wordCapacity records, outputCapacity spans) refuses quietly.
// - All storage is allocated by the constructor; nothing here reports, throws
//   or locks (the engine's thread under the translator's object lock).
#pragma once

#include <cstdint>

#include "engine/core/cstr.h"
#include "engine/core/dyn_array.h"
#include "engine/core/word_info_maps.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;
class CWordList;

constexpr int32_t kFirstWordId = 10000;
constexpr int kPropertySlots = 3;
constexpr int kWordInfoTextSize = 128;

// Property slot flags: which of the values is set.
constexpr int16_t kSlotHasChar = 0x01;
constexpr int16_t kSlotHasChar2 = 0x02;
constexpr int16_t kSlotHasInt = 0x04;
constexpr int16_t kSlotHasString = 0x08;

// One property slot of a record. Slot 0 char: the word ends a sentence;
// slot 1 char: its variants are bad; slot 2 char: it has one variant; slot 0
// string: a dictionary-entry text. The string is an owned heap copy; copies
// of a slot copy the string.
struct PropertySlot {
  PropertySlot() = default;
  PropertySlot(const PropertySlot& other) { *this = other; }
  PropertySlot& operator=(const PropertySlot& other);
  ~PropertySlot() { Clear(); }

  char GetChar() const { return (flags & kSlotHasChar) ? charValue : 0; }
  char GetChar2() const { return (flags & kSlotHasChar2) ? charValue2 : '0'; }
  int32_t GetInt() const { return (flags & kSlotHasInt) ? intValue : 0; }
  const char* GetString() const { return (flags & kSlotHasString) ? string : nullptr; }
  // Frees the old string and stores a copy (null: frees and unsets). False
  // when the copy cannot be allocated (the slot is then unset).
  bool SetString(const char* text);
  // Everything unset, the string freed.
  void Clear();

  char charValue = 0;
  char charValue2 = 0;
  int32_t intValue = 0;
  char* string = nullptr;
  int32_t stringLength = 0;
  int16_t flags = 0;
};

constexpr int32_t kWordInfoMerged = 2;     // `state`: merged into another record
constexpr int32_t kWordInfoMadeHere = 0x1;  // `flags`: made for a word without a record

// One word record; records are reused window after window.
struct WordInfo {
  // start 0, length 0, dictNumber -2, empty text, slots unset.
  void Clear();
  char GetSlotChar(int slot) const;
  const char* GetSlotString(int slot) const;

  int32_t start = 0;   // window position (caller position in an output copy)
  int32_t length = 0;  // 0: no span
  int16_t dictNumber = -2;  // -3 for a record made by AddWord
  char text[kWordInfoTextSize] = {};
  int16_t variantIndex = 0;  // output copies: 1-based output word of the variant list
  int32_t flags = 0;
  int32_t state = 0;
  PropertySlot slots[kPropertySlots];
};

// Where an output span lies in the output text.
struct TargetSpan {
  int32_t start = 0;
  int32_t length = 0;
};

// What GetOutputRecord copies out for one output span.
struct OutputSpanInfo {
  int32_t sourceStart = 0;
  int32_t sourceLength = 0;
  int32_t targetStart = 0;
  int32_t targetLength = 0;
  int16_t dictNumber = -2;
  char text[kWordInfoTextSize] = {};
  int32_t value = 0;
  int16_t variantIndex = 0;
  int32_t flags = 0;
};

class CWordInfoTable final : public CWordInfoMaps {
 public:
  // positions: entries per position map (the window size); words: word
  // records; spans: output spans. A failed allocation leaves the table
  // invalid and without storage.
  CWordInfoTable(int32_t positions, int32_t words, int32_t spans);
  ~CWordInfoTable() override;
  CWordInfoTable(const CWordInfoTable&) = delete;
  CWordInfoTable& operator=(const CWordInfoTable&) = delete;

  // The position maps and GetSourceSpan come from CWordInfoMaps.

  // ---- Word records --------------------------------------------------------
  // Gives every word of the list its record and id (see the .cpp).
  void AssignWordIds(CWordList* list);
  // A record for the window span start..end (inclusive) shrunk to its mapped
  // characters; *id = 10000 + index, or -1 when full or nothing is mapped.
  void AddSpan(int32_t start, int32_t end, int32_t* id);
  // A record without a span (dictNumber -3); 0 when full (*id untouched).
  int AddWord(int32_t* id);
  // Sets bit 0 of the record's flags; answers 0.
  int SetFlag(int32_t id);
  // first is merged (state 2) when valid; second then spans from first's start.
  void MergeSpans(int32_t first, int32_t second);
  // second is merged (state 2) when valid; first then ends where second ends.
  void InheritSpan(int32_t first, int32_t second);
  // The record keeps `keep` characters, a new record takes the last `rest`
  // (-1: all after keep); *newId = its id, 0 when refused.
  void SplitWord(int32_t id, int32_t* newId, int32_t keep, int32_t rest);
  // Marks the record removed (state 2); other ids are ignored.
  void MarkRemoved(int32_t id);
  bool RecordSpan(int32_t id, int32_t* start, int32_t* length) const override;
  // The record of a valid id, else null.
  WordInfo* Record(int32_t id);

  // ---- Property slots (slot 0..2; a bad id or slot sets nothing) -----------
  int SetSlotChar(int32_t id, int slot, char ch);
  char GetSlotChar(int32_t id, int slot) const;        // 0 when unset
  int SetSlotChar2(int32_t id, int slot, char ch);
  char GetSlotChar2(int32_t id, int slot) const;       // '0' when unset
  int SetSlotInt(int32_t id, int slot, int32_t value);
  int32_t GetSlotInt(int32_t id, int slot) const;      // 0 when unset
  int SetSlotString(int32_t id, int slot, const char* text);
  const char* GetSlotString(int32_t id, int slot) const;  // null when unset

  // ---- Output spans --------------------------------------------------------
  // An output span for target text [targetStart, targetEnd) of the word with
  // `id`; an invalid id first gets a record of its own (AddWord, SetFlag).
  // False when the table is full or the record's span cannot be mapped.
  bool AddOutputSpan(int32_t targetStart, int32_t targetEnd, int32_t id, int32_t value,
                     int16_t variantIndex);
  bool AppendOutputSpan(int32_t targetStart, int32_t targetEnd, const WordInfo& record,
                        int32_t value, int16_t variantIndex);
  // After `oldLength` characters at `position` of the target text became
  // `newLength`: moves the span boundaries behind the position. Answers 1.
  int ShiftTargetSpans(int32_t position, int32_t oldLength, int32_t newLength);
  // Output span index; out of range: zeros and dictNumber -2.
  void GetOutputRecord(int32_t index, OutputSpanInfo* out) const;
  char GetOutputSlotChar(int32_t index, int slot) const;
  // The position maps, word records and output spans of `from`'s window, a
  // table of the same sizes (a window handed to another engine).
  void CopyWindow(const CWordInfoTable& from);
  void GetOutputSpan(int32_t index, int32_t* sourceStart, int32_t* sourceLength,
                     int32_t* targetStart, int32_t* targetLength, int16_t* dictNumber) const override;
  int32_t OutputItemCount() const override { return outputCount; }

  int32_t wordCapacity;
  int32_t outputCapacity;
  WordInfo* records = nullptr;
  int32_t recordCount = 0;
  WordInfo* outputRecords = nullptr;  // record copies, spans in caller positions
  TargetSpan* targetSpans = nullptr;
  int32_t* outputValues = nullptr;
  int32_t outputCount = 0;
  CEngine* engine = nullptr;  // back-pointer, set by the engine's construction

 private:
  bool ValidId(int32_t id) const { return id >= kFirstWordId && id < kFirstWordId + recordCount; }
  PropertySlot* Slot(int32_t id, int slot) const;
  WordInfo* NextRecord();
  void FreeStorage();
};

// Marks the record of a word id removed (state 2) when the id names one.
void MarkWordInfoRemoved(CWordInfoTable* table, int32_t wordId);

// The two adaptor objects over the sentence and the property slots, each with
// its back-pointer to the engine. Nothing of the engine calls them.
struct CSentenceCursor {
  // True when either value is negative.
  bool IsNullPair(int16_t pos, int16_t alt) const { return pos < 0 || alt < 0; }
  // True when pos is past the sentence or alt past its slot; false without a
  // sentence.
  bool IsOutside(int16_t pos, int16_t alt) const;
  // The next alternative, else the first of the next slot; false after the last.
  bool Next(int16_t* pos, int16_t* alt) const;
  // The previous alternative, else the last of the previous slot; false
  // before the first.
  bool Prev(int16_t* pos, int16_t* alt) const;
  // The word id of that word; 0 without a sentence or word.
  int32_t WordIdAt(int16_t pos, int16_t alt) const;

  CEngine* engine = nullptr;
};

struct CWordPropertyAccess {
  // The slot operations on the engine's table, and the option test.
  bool IsOptionSet(const char* name, const char* value) const;
  int SetSlotChar2(int32_t id, int slot, char ch) const;
  char GetSlotChar2(int32_t id, int slot) const;
  int SetSlotChar(int32_t id, int slot, char ch) const;
  char GetSlotChar(int32_t id, int slot) const;
  int SetSlotInt(int32_t id, int slot, int32_t value) const;
  int32_t GetSlotInt(int32_t id, int slot) const;
  int SetSlotString(int32_t id, int slot, const char* text) const;
  const char* GetSlotString(int32_t id, int slot) const;
  // The fourteenth operation: nothing calls it; it answers the record's
  // dictionary number for (id, slot ignored), -2 for an invalid id.
  int16_t GetDictNumber(int32_t id, int slot) const;

  CEngine* engine = nullptr;
};

// The three array bundles built with the engine; nothing of the engine touches
// them.
struct CEngineArrays {
  explicit CEngineArrays(CEngine* owner) : engine(owner) {}
  CEngine* engine = nullptr;
  CDynArray<int> first;
  CDynArray<int> second;
  CDynArray<CStr> texts;
};
struct CArrayPair {
  CDynArray<CStr> texts;
  CDynArray<int> values;
};
struct CArrayBundle {
  CDynArray<CStr> texts1;
  CDynArray<CStr> texts2;
  CDynArray<CStr> texts3;
  CDynArray<short> values1;
  CDynArray<short> values2;
};

}  // namespace es_en
