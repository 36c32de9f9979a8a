// The position maps of a word-information table.
#include "engine/core/word_info_maps.h"

#include <algorithm>
#include <new>

namespace zelvo {

// The nothrow allocations leave null on failure. If one of the four fails, all are released and
// valid stays 0, so a table holds either four maps or none.
CWordInfoMaps::CWordInfoMaps(int32_t positions) : positionCapacity(positions) {
  int32_t** maps[] = {&startMap, &endMap, &startMap2, &endMap2};
  bool complete = true;
  for (int32_t** map : maps) {
    *map = new (std::nothrow) int32_t[positions];
    complete = complete && *map != nullptr;
  }
  if (!complete) {
    FreeMaps();
    return;
  }
  // Unmapped until the first window copy: a search before it finds nothing.
  for (int32_t** map : maps) std::fill_n(*map, positions, -1);
  valid = 1;
}

CWordInfoMaps::~CWordInfoMaps() { FreeMaps(); }

// Nulling each pointer lets this run twice, as it does when the constructor gives up and the
// destructor follows.
void CWordInfoMaps::FreeMaps() {
  for (int32_t** map : {&startMap, &endMap, &startMap2, &endMap2}) {
    delete[] *map;
    *map = nullptr;
  }
  valid = 0;
}

void CWordInfoMaps::RecordPosition(int32_t, int32_t, int32_t) {}

void CWordInfoMaps::ResetPositions() {
  if (!valid) return;
  const int32_t carried = std::clamp(carriedCount, 0, positionCapacity);
  // The lower bound is carried, so the fill below cannot get a range that ends before it starts.
  const int32_t written = std::clamp(writtenEnd, carried, positionCapacity);
  for (int32_t* map : {startMap, endMap, startMap2, endMap2}) {
    // Ascending order is needed because source and target share one array. With cutShift 10 and
    // carriedCount 3, entries 10 to 12 move to 0 to 2, then 3 up to writtenEnd is set to -1.
    for (int32_t i = 0; i < carried; ++i)
      map[i] = (i + cutShift >= 0 && i + cutShift < positionCapacity) ? map[i + cutShift] : -1;
    std::fill(map + carried, map + written, -1);
  }
  mappedCount = carried;
  writtenEnd = carried;
}

int CWordInfoMaps::SkipUnmappedForward(int32_t* pos, int32_t* entry, bool keep) {
  int32_t p = *pos;
  if (p >= 0)
    while (p < positionCapacity && startMap[p] == -1) ++p;
  // With keep, the position is written back even when the search ran off the end; it then equals
  // positionCapacity.
  if (keep) *pos = p;
  if (p < 0 || p >= positionCapacity) return 0;
  *entry = startMap[p];
  return 1;
}

int CWordInfoMaps::SkipUnmappedBackward(int32_t* pos, int32_t* entry, bool keep) {
  int32_t p = *pos;
  if (p < positionCapacity)
    while (p >= 0 && endMap[p] == -1) --p;
  if (keep) *pos = p;
  if (p < 0 || p >= positionCapacity) return 0;
  *entry = endMap[p];
  return 1;
}

bool CWordInfoMaps::MapRange(int32_t* start, int32_t* end, int32_t* mappedStart, int32_t* mappedEnd,
                              bool keep) {
  if (!valid) return false;
  // Both skips run before either result is tested, so with keep set both positions move even if
  // the first finds nothing.
  const int forward = SkipUnmappedForward(start, mappedStart, keep);
  const int backward = SkipUnmappedBackward(end, mappedEnd, keep);
  return forward && backward && *mappedEnd >= *mappedStart;
}

bool CWordInfoMaps::MapSpan(int32_t start, int32_t length, int32_t* mappedStart,
                             int32_t* mappedLength, bool keep) {
  if (start == 0 && length == 0) {
    *mappedStart = *mappedLength = 0;
    return true;
  }
  // The end is inclusive: start 4 and length 3 give end 6, and mapped ends 10 and 14 give length
  // 5.
  int32_t end = start + length - 1;
  int32_t mappedEnd = 0;
  if (!MapRange(&start, &end, mappedStart, &mappedEnd, keep)) return false;
  *mappedLength = mappedEnd - *mappedStart + 1;
  return true;
}

// The search relies on mapped caller positions rising with the window position.
bool CWordInfoMaps::FindSpanAt(int32_t callerPos, int32_t* first, int32_t* last) const {
  if (!valid) return false;
  int32_t lo = 0;
  int32_t hi = std::min(mappedCount, positionCapacity - 1);
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    int32_t p = mid;  // the first mapped position at or after mid
    while (p <= hi && (startMap[p] == -1 || endMap[p] == -1)) ++p;
    if (p > hi) {
      // Nothing from mid to hi is mapped, so only the left half can still hold a match.
      hi = mid - 1;
    } else if (callerPos < startMap[p]) {
      hi = mid - 1;
    } else if (callerPos > endMap[p]) {
      // Everything from mid to p - 1 is unmapped, so the search resumes after p. With mid 4 and
      // entries 4 and 5 unmapped, p is 6 and lo becomes 7.
      lo = p + 1;
    } else {
      *first = *last = p;
      return true;
    }
  }
  return false;
}

void CWordInfoMaps::GetSourceSpan(int32_t id, int32_t* start, int32_t* length) {
  *start = *length = 0;
  int32_t recordStart = 0;
  int32_t recordLength = 0;
  if (!RecordSpan(id, &recordStart, &recordLength)) return;
  // Locals take the partial results, so a failed mapping leaves the caller's (0, 0) in place.
  int32_t mappedStart = 0;
  int32_t mappedLength = 0;
  if (!MapSpan(recordStart, recordLength, &mappedStart, &mappedLength, false)) return;
  *start = mappedStart;
  *length = mappedLength;
}

}  // namespace zelvo
