// The position maps and output items of an engine's word-information table:
// the part the framework's window cutter and sink calls use. Each engine's
// table derives from CWordInfoMaps and answers its records' spans and its
// output items.
//
// Window positions and caller-text positions are 0-based; a span is (start,
// length). A map entry of -1 means "no caller character here" (a blank or a
// character the window copy inserted). The maps are allocated by the
// constructor; nothing here reports, throws or locks.
#pragma once

#include <cstdint>

namespace zelvo {

class CWordInfoMaps {
 public:
  // Four maps of `positions` entries, all -1; without them the table is
  // invalid.
  explicit CWordInfoMaps(int32_t positions);
  virtual ~CWordInfoMaps();
  CWordInfoMaps(const CWordInfoMaps&) = delete;
  CWordInfoMaps& operator=(const CWordInfoMaps&) = delete;

  // Whether construction got its storage; the engine does not start without.
  bool IsValid() const { return valid != 0; }

  // Empty hook the window copy calls for every character it maps.
  void RecordPosition(int32_t callerPos, int32_t windowFirst, int32_t windowLast);
  // Keeps the carriedCount entries that follow the cut (shifted down by
  // cutShift) and sets every other entry to -1; mappedCount = carriedCount.
  // Only entries below writtenEnd are cleared: the rest are -1 already.
  void ResetPositions();
  // With keep set, *pos (when not negative) first moves forward over entries
  // whose startMap is -1; then 1 with *entry = startMap[pos] when pos lies
  // inside the map, else 0. Without keep the move is not written back.
  int SkipUnmappedForward(int32_t* pos, int32_t* entry, bool keep);
  // The same backward, over endMap.
  int SkipUnmappedBackward(int32_t* pos, int32_t* entry, bool keep);
  // Both skips; true when both found an entry and *mappedEnd >= *mappedStart.
  bool MapRange(int32_t* start, int32_t* end, int32_t* mappedStart, int32_t* mappedEnd, bool keep);
  // (0, 0) maps to (0, 0); otherwise MapRange over the span.
  bool MapSpan(int32_t start, int32_t length, int32_t* mappedStart, int32_t* mappedLength, bool keep);
  // The window position p (0 .. mappedCount) whose caller range holds
  // callerPos, by binary search over the mapped positions; *first = *last = p.
  bool FindSpanAt(int32_t callerPos, int32_t* first, int32_t* last) const;
  // The span of the record with word id `id` in caller positions; (0, 0) for
  // an id that names no record.
  void GetSourceSpan(int32_t id, int32_t* start, int32_t* length);

  // ---- Answered by the engine's table ---------------------------------------
  // The record's window span; false when the id names no record.
  virtual bool RecordSpan(int32_t id, int32_t* start, int32_t* length) const = 0;
  // Output items of the window.
  virtual int32_t OutputItemCount() const = 0;
  // Output item index; out of range: zeros and dictNumber -2.
  virtual void GetOutputSpan(int32_t index, int32_t* sourceStart, int32_t* sourceLength,
                             int32_t* targetStart, int32_t* targetLength, int16_t* dictNumber) const = 0;

  uint32_t valid = 0;
  int32_t positionCapacity;
  int32_t* startMap = nullptr;   // window position -> first caller position
  int32_t* endMap = nullptr;     // window position -> last caller position
  int32_t* startMap2 = nullptr;  // kept in step with the first two; not read
  int32_t* endMap2 = nullptr;
  int32_t mappedCount = 0;   // highest window position written with a mapping
  int32_t cutShift = 0;      // characters the window cut kept
  int32_t carriedCount = 0;  // characters carried into the next window
  // Every entry of the four maps at or after this position is -1: whoever
  // writes a mapping at p (or moves entries up) raises it past p.
  int32_t writtenEnd = 0;

 protected:
  void FreeMaps();
};

}  // namespace zelvo
