// The word information table: construction, position maps, word records and
// property slots. Output spans are in output_spans.cpp.
#include "engine/spanish_english/core/word_info_table.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

// ---- Property slots and records ---------------------------------------------

void WordInfo::Clear() {
  start = length = 0;
  dictNumber = -2;
  text[0] = '\0';
  variantIndex = 0;
  flags = 0;
  state = 0;
  // Clearing the slots frees their strings, so a pointer obtained earlier from GetSlotString
  // dangles once the record is reused.
  for (PropertySlot& slot : slots) slot.Clear();
}

// Works on the record itself, so it also serves output copies, which are not reached through a
// word id.
char WordInfo::GetSlotChar(int slot) const {
  return (slot >= 0 && slot < kPropertySlots) ? slots[slot].GetChar() : 0;
}

const char* WordInfo::GetSlotString(int slot) const {
  return (slot >= 0 && slot < kPropertySlots) ? slots[slot].GetString() : nullptr;
}

// ---- Construction -----------------------------------------------------------

CWordInfoTable::CWordInfoTable(int32_t positions, int32_t words, int32_t spans)
    : CWordInfoMaps(positions), wordCapacity(words), outputCapacity(spans) {
  records = new (std::nothrow) WordInfo[words];
  outputRecords = new (std::nothrow) WordInfo[spans];
  targetSpans = new (std::nothrow) TargetSpan[spans];
  outputValues = new (std::nothrow) int32_t[spans]();
  // Nothrow allocation reports failure as null, so one test after the last request covers the four
  // arrays and the maps. A partial set is released at once, and valid = 0 then makes NextRecord
  // and AddSpan refuse.
  const bool complete = valid != 0 && records != nullptr && outputRecords != nullptr &&
                        targetSpans != nullptr && outputValues != nullptr;
  if (!complete) FreeStorage();
}

CWordInfoTable::~CWordInfoTable() { FreeStorage(); }

void CWordInfoTable::CopyWindow(const CWordInfoTable& from) {
  // The larger of the two written ends is taken so that leftovers of this table's previous window
  // are overwritten too. If the source wrote 40 entries and this table 60, then 60 are copied. It
  // has to be computed before writtenEnd is replaced below.
  const size_t n = size_t(std::max(from.writtenEnd, writtenEnd));
  for (auto [source, target] : {std::pair{from.startMap, startMap}, std::pair{from.endMap, endMap},
                                std::pair{from.startMap2, startMap2}, std::pair{from.endMap2, endMap2}})
    std::memcpy(target, source, n * sizeof(int32_t));
  mappedCount = from.mappedCount;
  cutShift = from.cutShift;
  carriedCount = from.carriedCount;
  writtenEnd = from.writtenEnd;
  // There is no capacity test here; the equal table sizes guarantee the room. Assigning a record
  // copies its slot strings, so the two tables do not share them.
  for (int i = 0; i < from.recordCount; ++i) records[i] = from.records[i];
  recordCount = from.recordCount;
  for (int i = 0; i < from.outputCount; ++i) {
    outputRecords[i] = from.outputRecords[i];
    targetSpans[i] = from.targetSpans[i];
    outputValues[i] = from.outputValues[i];
  }
  outputCount = from.outputCount;
}

void CWordInfoTable::FreeStorage() {
  // The records' destructors free their slot strings.
  FreeMaps();
  delete[] records;
  delete[] outputRecords;
  delete[] targetSpans;
  delete[] outputValues;
  // Nulling the pointers lets the destructor run this again after a failed construction without a
  // double delete.
  records = outputRecords = nullptr;
  targetSpans = nullptr;
  outputValues = nullptr;
  valid = 0;
}

// ---- Word records -----------------------------------------------------------

WordInfo* CWordInfoTable::NextRecord() {
  // Hands out the next free record without counting it. The caller commits it by raising
  // recordCount; until then its id is not valid and the next call returns the same record.
  if (!valid || recordCount >= wordCapacity) return nullptr;
  WordInfo* record = &records[recordCount];
  // Records are reused between windows, so values of an earlier word would show through without
  // this.
  record->Clear();
  return record;
}

WordInfo* CWordInfoTable::Record(int32_t id) { return ValidId(id) ? &records[id - kFirstWordId] : nullptr; }

// A word's span runs from its startPos (or, without one, from where the words
// before it ended) to one before its endPos. A word with an empty span keeps
// the id given last, so it shares the record of the word before it.
void CWordInfoTable::AssignWordIds(CWordList* list) {
  if (list == nullptr) return;
  int32_t id = 0;
  int32_t furthestEnd = 0;
  for (int i = 1; i <= list->Count(); ++i) {
    CWord* word = list->Get(i);
    const int32_t end = word->endPos;
    // For words with (startPos, endPos) of (0,5) and (-1,9), the second starts at 5 and gets the
    // span 5 to 8.
    const int32_t start = word->startPos != -1 ? word->startPos : furthestEnd;
    furthestEnd = std::max(furthestEnd, end);
    if (start != end) {
      AddSpan(start, end - 1, &id);
      // A refused span leaves the word with id 0, and words with empty spans after it take 0 too,
      // not the id of an earlier word.
      if (id == -1) id = 0;
    }
    word->wordId = id;
  }
}

void CWordInfoTable::AddSpan(int32_t start, int32_t end, int32_t* id) {
  *id = -1;
  int32_t mappedStart = 0;
  int32_t mappedEnd = 0;
  if (!valid || recordCount >= wordCapacity) return;
  // MapRange may narrow start and end in place, so the record stores the shrunken span, not the
  // one passed in.
  if (!MapRange(&start, &end, &mappedStart, &mappedEnd, true)) return;
  // The capacity test above has already passed, so this cannot be null.
  WordInfo* record = NextRecord();
  record->start = start;
  record->length = end - start + 1;
  *id = kFirstWordId + recordCount++;
}

int CWordInfoTable::AddWord(int32_t* id) {
  WordInfo* record = NextRecord();
  if (record == nullptr) return 0;
  record->dictNumber = -3;
  *id = kFirstWordId + recordCount++;
  return 1;
}

int CWordInfoTable::SetFlag(int32_t id) {
  if (WordInfo* record = Record(id)) record->flags |= kWordInfoMadeHere;
  return 0;
}

void CWordInfoTable::MergeSpans(int32_t first, int32_t second) {
  WordInfo* a = Record(first);
  if (a == nullptr) return;
  // The state is set before second is looked at, so first counts as merged even when the spans are
  // not joined.
  a->state = kWordInfoMerged;
  WordInfo* b = Record(second);
  if (b == nullptr || a->length == 0 || b->length == 0 || a->start > b->start) return;
  // The length must grow before start is overwritten, since it needs the old start. With a at 2
  // and b at 6 of length 4, b becomes start 2, length 8, and still ends before 10.
  b->length += b->start - a->start;
  b->start = a->start;
}

void CWordInfoTable::InheritSpan(int32_t first, int32_t second) {
  WordInfo* b = Record(second);
  if (b == nullptr) return;
  b->state = kWordInfoMerged;
  WordInfo* a = Record(first);
  if (a == nullptr || a->length == 0 || b->length == 0 || b->start < a->start) return;
  // With a at 2 and b at 6 of length 4, a gets length 8. b keeps its own span and is only marked.
  a->length = (b->start - a->start) + b->length;
}

// For start 10, length 8, keep 3 and rest 4, the old record covers 10 to 12 and the new one 14 to
// 17; position 13 belongs to neither. With rest -1 the new one covers 13 to 17.
void CWordInfoTable::SplitWord(int32_t id, int32_t* newId, int32_t keep, int32_t rest) {
  *newId = 0;
  WordInfo* record = Record(id);
  if (record == nullptr) return;
  if (rest == -1) rest = record->length - keep;
  // This also refuses a keep beyond the length when rest was -1, as rest has then become negative.
  if (keep < 0 || rest < 0 || keep + rest > record->length) return;
  const int32_t oldStart = record->start;
  const int32_t oldLength = record->length;
  // Taken before the old record is shortened, so a full table leaves that record whole. The new
  // record starts cleared and inherits neither dictionary number nor slots.
  WordInfo* split = NextRecord();
  if (split == nullptr) return;
  record->length = keep;
  split->start = oldStart + (oldLength - rest);
  split->length = rest;
  *newId = kFirstWordId + recordCount++;
}

void CWordInfoTable::MarkRemoved(int32_t id) {
  if (WordInfo* record = Record(id)) record->state = kWordInfoMerged;
}

bool CWordInfoTable::RecordSpan(int32_t id, int32_t* start, int32_t* length) const {
  // On false, start and length are left untouched.
  if (!ValidId(id)) return false;
  *start = records[id - kFirstWordId].start;
  *length = records[id - kFirstWordId].length;
  return true;
}

void MarkWordInfoRemoved(CWordInfoTable* table, int32_t wordId) {
  if (table != nullptr) table->MarkRemoved(wordId);
}

// ---- Property slots ---------------------------------------------------------

PropertySlot* CWordInfoTable::Slot(int32_t id, int slot) const {
  // Both indexes are checked here, which is what lets the setters and getters below accept
  // arbitrary ids and slots. The pointer is writable despite the const method, because constness
  // does not extend to what records points to.
  if (!ValidId(id) || slot < 0 || slot >= kPropertySlots) return nullptr;
  return &records[id - kFirstWordId].slots[slot];
}

int CWordInfoTable::SetSlotChar(int32_t id, int slot, char ch) {
  PropertySlot* s = Slot(id, slot);
  if (s == nullptr) return 0;
  s->charValue = ch;
  // The flag bits are independent, so one slot can hold a char, an int and a string together.
  s->flags |= kSlotHasChar;
  return 1;
}

char CWordInfoTable::GetSlotChar(int32_t id, int slot) const {
  const PropertySlot* s = Slot(id, slot);
  return s != nullptr ? s->GetChar() : 0;
}

int CWordInfoTable::SetSlotChar2(int32_t id, int slot, char ch) {
  PropertySlot* s = Slot(id, slot);
  if (s == nullptr) return 0;
  s->charValue2 = ch;
  // The flag separates a stored 0, which reads back as 0, from an unset value, which reads as '0'.
  s->flags |= kSlotHasChar2;
  return 1;
}

char CWordInfoTable::GetSlotChar2(int32_t id, int slot) const {
  const PropertySlot* s = Slot(id, slot);
  return s != nullptr ? s->GetChar2() : '0';
}

int CWordInfoTable::SetSlotInt(int32_t id, int slot, int32_t value) {
  PropertySlot* s = Slot(id, slot);
  if (s == nullptr) return 0;
  s->intValue = value;
  s->flags |= kSlotHasInt;
  return 1;
}

int32_t CWordInfoTable::GetSlotInt(int32_t id, int slot) const {
  const PropertySlot* s = Slot(id, slot);
  return s != nullptr ? s->GetInt() : 0;
}

int CWordInfoTable::SetSlotString(int32_t id, int slot, const char* text) {
  PropertySlot* s = Slot(id, slot);
  return (s != nullptr && s->SetString(text)) ? 1 : 0;
}

// The slot keeps ownership of the string; the pointer lasts until the slot's string is set again
// or the record is cleared.
const char* CWordInfoTable::GetSlotString(int32_t id, int slot) const {
  const PropertySlot* s = Slot(id, slot);
  return s != nullptr ? s->GetString() : nullptr;
}

}  // namespace es_en
