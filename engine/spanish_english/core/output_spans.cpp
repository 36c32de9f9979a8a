// Output spans of the word information table: one per output word, with the
// word's caller-text span and its span in the window's target text, kept in
// target order so a text edit finds the first span it moves by binary search.
#include <algorithm>
#include <cstring>

#include "engine/spanish_english/core/word_info_table.h"

namespace es_en {

bool CWordInfoTable::AddOutputSpan(int32_t targetStart, int32_t targetEnd, int32_t id, int32_t value,
                                   int16_t variantIndex) {
  if (!ValidId(id)) {
    if (!AddWord(&id)) return false;
    SetFlag(id);
  }
  return AppendOutputSpan(targetStart, targetEnd, *Record(id), value, variantIndex);
}

bool CWordInfoTable::AppendOutputSpan(int32_t targetStart, int32_t targetEnd, const WordInfo& record,
                                      int32_t value, int16_t variantIndex) {
  if (!valid || outputCount >= outputCapacity) return false;
  int32_t mappedStart = 0;
  int32_t mappedLength = 0;
  if (!MapSpan(record.start, record.length, &mappedStart, &mappedLength, false)) return false;
  WordInfo& copy = outputRecords[outputCount];
  copy = record;
  copy.start = mappedStart;
  copy.length = mappedLength;
  copy.variantIndex = variantIndex;
  outputValues[outputCount] = value;
  targetSpans[outputCount].start = targetStart;
  targetSpans[outputCount].length = targetEnd - targetStart;
  ++outputCount;
  return true;
}

// A boundary b behind the position becomes max(b + delta, position), so a
// deletion never moves a boundary in front of the position. The spans are in
// target order: the first span that ends behind the position is found by
// binary search, and every boundary from there on moves. A span that ends at
// the position or before stays, the last one included.
int CWordInfoTable::ShiftTargetSpans(int32_t position, int32_t oldLength, int32_t newLength) {
  const int32_t delta = newLength - oldLength;
  if (!valid || outputCount == 0 || delta == 0) return 1;
  const TargetSpan& last = targetSpans[outputCount - 1];
  if (position >= last.start + last.length) return 1;
  int32_t lo = 0;
  int32_t hi = outputCount - 1;
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (position < targetSpans[mid].start + targetSpans[mid].length)
      hi = mid;
    else
      lo = mid + 1;
  }
  for (int32_t k = lo; k < outputCount; ++k) {
    TargetSpan& span = targetSpans[k];
    const int32_t oldEnd = span.start + span.length;
    if (k != lo || position < span.start) span.start = std::max(span.start + delta, position);
    span.length = std::max(oldEnd + delta, position) - span.start;
  }
  return 1;
}

void CWordInfoTable::GetOutputRecord(int32_t index, OutputSpanInfo* out) const {
  *out = OutputSpanInfo{};
  if (!valid || index < 0 || index >= outputCount) return;
  const WordInfo& record = outputRecords[index];
  out->sourceStart = record.start;
  out->sourceLength = record.length;
  out->targetStart = targetSpans[index].start;
  out->targetLength = targetSpans[index].length;
  out->dictNumber = record.dictNumber;
  std::memcpy(out->text, record.text, sizeof(out->text));
  out->value = outputValues[index];
  out->variantIndex = record.variantIndex;
  out->flags = record.flags;
}

char CWordInfoTable::GetOutputSlotChar(int32_t index, int slot) const {
  if (!valid || index < 0 || index >= outputCount) return 0;
  return outputRecords[index].GetSlotChar(slot);
}

void CWordInfoTable::GetOutputSpan(int32_t index, int32_t* sourceStart, int32_t* sourceLength,
                                   int32_t* targetStart, int32_t* targetLength,
                                   int16_t* dictNumber) const {
  OutputSpanInfo info;
  GetOutputRecord(index, &info);
  *sourceStart = info.sourceStart;
  *sourceLength = info.sourceLength;
  *targetStart = info.targetStart;
  *targetLength = info.targetLength;
  *dictNumber = info.dictNumber;
}

}  // namespace es_en
