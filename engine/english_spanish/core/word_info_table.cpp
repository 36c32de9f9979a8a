// The word-information table: records, ordered list and output items.
#include "engine/english_spanish/core/word_info_table.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

// Copies at most kWordInfoTextSize - 1 characters and terminates the result; longer text is cut
// silently. strnlen stops at that limit, so the rest of a long source is not even read.
void CopyText(char* target, const char* source) {
  const size_t n = strnlen(source, kWordInfoTextSize - 1);
  std::memcpy(target, source, n);
  target[n] = '\0';
}

// Flag bit of a slot that owns a heap string. It is set only after a successful copy and dropped
// in FreeString, so it tells whether string holds text.
constexpr int16_t kSlotString = 0x08;

}  // namespace

// ---- Property slots -------------------------------------------------------------

PropertySlot& PropertySlot::operator=(const PropertySlot& other) {
  // Needed because SetString frees the old string before it copies; on self-assignment the source
  // text would be gone by then.
  if (this == &other) return *this;
  charValue = other.charValue;
  charValue2 = other.charValue2;
  intValue = other.intValue;
  const int16_t otherFlags = other.flags;
  SetString((other.flags & kSlotString) ? other.string : nullptr);
  // The string bit comes from this slot's own copy, not from the other slot: if the allocation in
  // SetString failed, the bit stays clear and the flags do not promise a string that is missing.
  flags = int16_t((otherFlags & ~kSlotString) | (flags & kSlotString));
  return *this;
}

// Replaces the slot's string with a private copy. Null just removes the old one and counts as
// success; false means that memory ran out and the slot is left without a string. The text must
// not point into the slot's own string, which is freed first.
bool PropertySlot::SetString(const char* text) {
  FreeString();
  if (text == nullptr) return true;
  const size_t n = std::strlen(text);
  string = new (std::nothrow) char[n + 1];
  if (string == nullptr) return false;
  std::memcpy(string, text, n + 1);
  flags = int16_t(flags | kSlotString);
  return true;
}

void PropertySlot::FreeString() {
  delete[] string;
  string = nullptr;
  flags = int16_t(flags & ~kSlotString);
}

void PropertySlot::Clear() {
  FreeString();
  charValue = 0;
  // The second character rests at the digit '0', not at a zero byte like the first.
  charValue2 = '0';
  intValue = 0;
  flags = 0;
}

// Resets a record to its blank state and frees its slot strings. The source span is left alone;
// NewRecord zeroes it separately.
void ClearWordInfo(WordInfo* record) {
  record->link = kLinkCleared;
  record->text[0] = '\0';
  for (int k = 0; k < kWordInfoParts; ++k) {
    record->partTexts[k][0] = '\0';
    record->partNumbers[k] = 0;
  }
  record->wordIndex = 0;
  record->flags = 0;
  record->state = 0;
  record->prev = record->next = nullptr;
  record->listMark = -1;
  for (PropertySlot& slot : record->slots) slot.Clear();
}

// ---- Construction -----------------------------------------------------------

CWordInfoTable::CWordInfoTable(int32_t positions, int32_t records_, int32_t outputs)
    : CWordInfoMaps(positions), recordCapacity(records_), outputCapacity(outputs) {
  // A negative capacity is raised to 0 here, since converted to size_t it would ask for a huge
  // array. The stored capacity stays negative, and the count checks then refuse each new entry.
  records = new (std::nothrow) WordInfo[size_t(std::max(records_, 0))];
  outputItems = new (std::nothrow) WordInfo[size_t(std::max(outputs, 0))];
  targetSpans = new (std::nothrow) WordInfo[size_t(std::max(outputs, 0))];
  // One failed allocation gives up the whole table: valid becomes 0, and the methods that look up
  // or add entries then answer null or 0.
  if (valid == 0 || records == nullptr || outputItems == nullptr || targetSpans == nullptr) FreeStorage();
}

CWordInfoTable::~CWordInfoTable() { FreeStorage(); }

void CWordInfoTable::FreeStorage() {
  // The records' destructors free their slot strings.
  FreeMaps();
  delete[] records;
  delete[] outputItems;
  delete[] targetSpans;
  // The pointers are nulled because the constructor may already have run this when the destructor
  // calls it again; the second delete[] then does nothing.
  records = outputItems = targetSpans = nullptr;
  orderHead = nullptr;
  recordCount = outputCount = 0;
  valid = 0;
}

// ---- Records ----------------------------------------------------------------

WordInfo* CWordInfoTable::Record(int32_t id) {
  // Ids run without gaps from kFirstWordId in order of creation, so the id less kFirstWordId is
  // the index into records. An id outside the issued range gives null, which the callers use as
  // their test for an unknown word.
  if (!valid || id < kFirstWordId || id >= kFirstWordId + recordCount) return nullptr;
  return &records[id - kFirstWordId];
}

const WordInfo* CWordInfoTable::Record(int32_t id) const {
  return const_cast<CWordInfoTable*>(this)->Record(id);
}

int CWordInfoTable::SetSlotChar(int32_t id, int slot, char ch) {
  WordInfo* record = Record(id);
  if (record == nullptr || slot < 0 || slot >= kWordInfoSlots) return 0;
  record->slots[slot].charValue = ch;
  // Bit 1 records that charValue was set explicitly.
  record->slots[slot].flags = int16_t(record->slots[slot].flags | 1);
  return 1;
}

// Takes the next unused record, blank and with an empty span, or answers null and leaves the id
// untouched when the table is full or invalid. The record is not yet in the ordered list; AddSpan
// links it, AddWord does not.
WordInfo* CWordInfoTable::NewRecord(int32_t* id) {
  if (!valid || recordCount >= recordCapacity) return nullptr;
  WordInfo* record = &records[recordCount];
  ClearWordInfo(record);
  record->sourceStart = record->sourceLength = 0;
  *id = kFirstWordId + recordCount++;
  return record;
}

// Ascending by source start; a record joins behind those with the same start.
void CWordInfoTable::LinkOrdered(WordInfo* record) {
  if (orderHead == nullptr) {
    orderHead = record;
    return;
  }
  // The strict comparison keeps an equal start behind the head. With starts 5, 9, 9 in the list, a
  // new 9 goes last and a new 4 becomes the head.
  if (record->sourceStart < orderHead->sourceStart) {
    record->next = orderHead;
    orderHead->prev = record;
    orderHead = record;
    return;
  }
  WordInfo* at = orderHead;
  while (at->next != nullptr && at->next->sourceStart <= record->sourceStart) at = at->next;
  record->next = at->next;
  record->prev = at;
  if (at->next != nullptr) at->next->prev = record;
  at->next = record;
}

// Adds an ordered record for the source range from start to end, both inclusive. The id is -1 on
// failure. Capacity is tested before the mapping, so NewRecord below cannot fail.
void CWordInfoTable::AddSpan(int32_t start, int32_t end, int32_t* id) {
  *id = -1;
  if (!valid || recordCount >= recordCapacity) return;
  int32_t mappedStart = 0;
  int32_t mappedEnd = 0;
  if (!MapRange(&start, &end, &mappedStart, &mappedEnd, true)) return;
  int32_t newId = 0;
  WordInfo* record = NewRecord(&newId);
  // MapRange gets start and end by address, so the record takes them as they stand after the call.
  record->sourceStart = start;
  record->sourceLength = end - start + 1;
  LinkOrdered(record);
  *id = newId;
}

int CWordInfoTable::AddWord(int32_t* id) {
  int32_t newId = 0;
  WordInfo* record = NewRecord(&newId);
  if (record == nullptr) return 0;
  record->link = kLinkNoToken;
  *id = newId;
  return 1;
}

// Extends the first record to the end of the second and marks the second removed. For spans 10 to
// 12 and 14 to 17 the first gets length 14 + 4 - 10 = 8. The removal happens even if the spans
// cannot be joined.
void CWordInfoTable::InheritSpan(int32_t a, int32_t b) {
  WordInfo* second = Record(b);
  if (second == nullptr) return;
  second->state = kWordInfoRemoved;
  WordInfo* first = Record(a);
  if (first == nullptr || first->sourceLength == 0 || second->sourceLength == 0 ||
      second->sourceStart < first->sourceStart)
    return;
  first->sourceLength = second->sourceStart + second->sourceLength - first->sourceStart;
}

// The mirror of InheritSpan: the second record survives and is stretched back to the start of the
// first, its end unchanged.
void CWordInfoTable::MergeSpans(int32_t a, int32_t b) {
  WordInfo* first = Record(a);
  if (first == nullptr) return;
  first->state = kWordInfoRemoved;
  WordInfo* second = Record(b);
  if (second == nullptr || first->sourceLength == 0 || second->sourceLength == 0 ||
      second->sourceStart < first->sourceStart)
    return;
  second->sourceLength += second->sourceStart - first->sourceStart;
  second->sourceStart = first->sourceStart;
}

// Cuts a record in two: keep characters at the front stay, rest characters at the back become a
// new record. A rest of -1 means all that remains: start 10, length 8 and keep 3 give 10 to 12 and
// 13 to 17. If keep + rest is less than the length, the middle belongs to neither. The new id is 0
// on failure.
void CWordInfoTable::SplitWord(int32_t id, int32_t* newId, int32_t keep, int32_t rest) {
  *newId = 0;
  WordInfo* record = Record(id);
  if (record == nullptr || recordCount >= recordCapacity) return;
  const int32_t start = record->sourceStart;
  const int32_t length = record->sourceLength;
  if (rest == -1) rest = length - keep;
  if (keep < 1 || rest < 1 || keep + rest > length) return;
  int32_t splitId = -1;
  // The back part is added first, so that the original record is still unchanged if this fails.
  AddSpan(start + length - rest, start + length - 1, &splitId);
  if (splitId == -1) return;
  int32_t keptStart = start;
  int32_t keptEnd = start + keep - 1;
  int32_t mappedStart = 0;
  int32_t mappedEnd = 0;
  if (MapRange(&keptStart, &keptEnd, &mappedStart, &mappedEnd, true)) {
    record->sourceStart = keptStart;
    record->sourceLength = keptEnd - keptStart + 1;
  } else {
    record->sourceLength = keep;
  }
  *newId = splitId;
}

void CWordInfoTable::SetFlag(int32_t id) {
  if (WordInfo* record = Record(id)) record->flags |= kWordInfoMadeHere;
}

void CWordInfoTable::MarkRemoved(int32_t id) {
  if (WordInfo* record = Record(id)) record->state = kWordInfoRemoved;
}

// A record made by AddWord and an unknown id both give kLinkNoToken; only the return value tells
// them apart.
int CWordInfoTable::GetKind(int32_t id, int16_t* link) const {
  const WordInfo* record = Record(id);
  *link = record != nullptr ? record->link : kLinkNoToken;
  return record != nullptr ? 1 : 0;
}

void CWordInfoTable::SetPart(int n, int32_t id, const char* text, int16_t number) {
  WordInfo* record = Record(id);
  if (record == nullptr || n < 1 || n > kWordInfoParts) return;
  // Clearing a part resets only its number and leaves the old text in place, so a number of 0 is
  // what marks a part as absent.
  if (text == nullptr || number == 0) {
    record->partNumbers[n - 1] = 0;
    return;
  }
  CopyText(record->partTexts[n - 1], text);
  record->partNumbers[n - 1] = number;
}

bool CWordInfoTable::RecordSpan(int32_t id, int32_t* start, int32_t* length) const {
  const WordInfo* record = Record(id);
  if (record == nullptr) return false;
  *start = record->sourceStart;
  *length = record->sourceLength;
  return true;
}

// ---- Words ------------------------------------------------------------------

// A token's span runs from its start position (-1: from the furthest end of
// the tokens before it) to one before its end position. A token with an empty
// span gets no record (id 0).
void CWordInfoTable::AssignWordIds(CWordList* list) {
  if (list == nullptr) return;
  int32_t furthestEnd = 0;
  for (int i = 1; i <= list->Count(); ++i) {
    CToken* token = list->Get(i);
    const int32_t end = token->endPosition;
    const int32_t start = token->startPosition != -1 ? token->startPosition : furthestEnd;
    // Updated after start is chosen, and also for tokens with an empty span. After a token ending
    // at 5, one with start -1 and end 8 gets the span 5 to 7.
    furthestEnd = std::max(furthestEnd, end);
    int32_t id = 0;
    if (start != end) {
      AddSpan(start, end - 1, &id);
      // AddSpan reports failure as -1, but tokens use 0 for having no record.
      if (id == -1) id = 0;
    }
    token->wordId = id;
  }
}

// Copies link, text and parts of each token into the record AssignWordIds gave it, so that must
// run first. Tokens and words are both indexed from 1, so words needs count + 1 entries.
void CWordInfoTable::StoreSentence(CWordList* list, WordRecord* words, int32_t count) {
  if (list == nullptr) return;
  for (int32_t i = 1; i <= count; ++i) {
    const CToken* token = list->Get(i);
    if (token == nullptr) break;
    const int32_t id = token->wordId;
    ++storedWordCount;
    if (WordInfo* record = Record(id)) {
      record->link = token->dictNumber;
      CopyText(record->text, token->sourceText);
      for (int k = 0; k < kWordInfoParts; ++k) SetPart(k + 1, id, token->partText[k].Get(), token->partNumber[k]);
    }
    if (words == nullptr || Record(id) == nullptr) continue;
    WordRecord& word = words[i];
    // The id is put into the last paradigm entry only if the last two are both free. An entry that
    // already holds this id is counted but not rewritten.
    if (word.paradigms[30] == 0 && word.paradigms[31] == 0) {
      word.paradigms[31] = static_cast<int16_t>(id);
      word.forms[31] = 0;
      ++idWordCount;
    } else if (word.paradigms[31] == id) {
      ++idWordCount;
    }
  }
}

// ---- Output items -----------------------------------------------------------

int CWordInfoTable::AddOutputSpan(int32_t targetStart, int32_t targetEnd, int32_t id, int16_t wordIndex) {
  WordInfo* record = Record(id);
  if (record == nullptr) {
    int32_t newId = 0;
    if (!AddWord(&newId)) return 0;
    // An unknown id gets a fresh record with an empty source span, flagged as made here, so that
    // the target text still has an item.
    SetFlag(newId);
    record = Record(newId);
  }
  return AppendOutputSpan(targetStart, targetEnd, *record, wordIndex);
}

int CWordInfoTable::AppendOutputSpan(int32_t targetStart, int32_t targetEnd, const WordInfo& record,
                                     int16_t wordIndex) {
  if (!valid || outputCount >= outputCapacity) return 0;
  int32_t mappedStart = 0;
  int32_t mappedLength = 0;
  if (!MapSpan(record.sourceStart, record.sourceLength, &mappedStart, &mappedLength, false)) return 0;
  WordInfo& item = outputItems[outputCount];
  item = record;
  // The copied links would point into the ordered list of the records, to which an output item
  // does not belong.
  item.prev = item.next = nullptr;
  item.sourceStart = mappedStart;
  item.sourceLength = mappedLength;
  item.wordIndex = wordIndex;
  targetSpans[outputCount].sourceStart = targetStart;
  // targetEnd is inclusive: 4 to 6 gives length 3. Entry n of targetSpans belongs to entry n of
  // outputItems, and only its start and length are used here.
  targetSpans[outputCount].sourceLength = targetEnd - targetStart + 1;
  ++outputCount;
  return 1;
}

// The replaced text belongs to the item that starts at the position: a start
// there stays, every boundary behind it moves.
int CWordInfoTable::ShiftTargetSpans(int32_t position, int32_t oldLength, int32_t newLength) {
  // The test for no items also keeps the access to the last span below from using index -1.
  if (outputCount == 0 || oldLength == newLength) return 1;
  const WordInfo& last = targetSpans[outputCount - 1];
  if (position > last.sourceStart + last.sourceLength) return 1;
  const int32_t delta = newLength - oldLength;
  int32_t lo = 0;
  int32_t hi = outputCount;  // first item whose span ends after the position
  // The binary search relies on the span ends not decreasing from item to item.
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (targetSpans[mid].sourceStart + targetSpans[mid].sourceLength > position) hi = mid;
    else lo = mid + 1;
  }
  auto moved = [&](int32_t boundary) {
    // The limit at position matters when text shrinks: with position 4, old length 6 and new
    // length 1, a boundary at 7 would move to 2 and is held at 4. Boundaries keep their order, so
    // no length turns negative.
    return boundary > position ? std::max(position, boundary + delta) : boundary;
  };
  for (int32_t i = lo; i < outputCount; ++i) {
    WordInfo& span = targetSpans[i];
    // Both boundaries are computed before either field is written, because the end is derived from
    // the old start.
    const int32_t start = moved(span.sourceStart);
    const int32_t end = moved(span.sourceStart + span.sourceLength);
    span.sourceStart = start;
    span.sourceLength = end - start;
  }
  return 1;
}

void CWordInfoTable::GetOutputSpan(int32_t index, int32_t* sourceStart, int32_t* sourceLength,
                                   int32_t* targetStart, int32_t* targetLength, int16_t* link) const {
  const WordInfo* item = OutputItem(index);
  if (item == nullptr) {
    *sourceStart = *sourceLength = *targetStart = *targetLength = 0;
    *link = kLinkCleared;
    return;
  }
  *sourceStart = item->sourceStart;
  *sourceLength = item->sourceLength;
  *targetStart = targetSpans[index].sourceStart;
  *targetLength = targetSpans[index].sourceLength;
  *link = item->link;
}

const WordInfo* CWordInfoTable::OutputItem(int32_t index) const {
  if (!valid || index < 0 || index >= outputCount) return nullptr;
  return &outputItems[index];
}

}  // namespace en_es
