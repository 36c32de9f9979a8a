// What the form and translation operations of this stage share: the guards
// on a word index, and a word's variants taken apart into a pooled
// alternatives list for the length of one operation.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {

// Word i's record when 1 <= i <= word count, else null.
inline WordRecord* ValidRecord(CEngine* e, int16_t i) { return record_access::Writable(e, i); }
// The record when it is also not frozen ('N' at 28).
inline WordRecord* ChangeableRecord(CEngine* e, int16_t i) {
  return IsWordChangeable(e, i) != 0 ? &e->words[i] : nullptr;
}
inline unsigned char LetterAt(const WordRecord* w, int position) { return CodeLetter(w->code, position); }

// A list held for one operation: loaded from a record, written back to it,
// returned to the pool when it goes. list is null when the pool is empty
// or the text does not parse; every operation then leaves the word alone.
class CRecordList {
 public:
  CRecordList(CEngine* e, const WordRecord* record) {
    AlternativesList* l = AcquireAlternativesList(e, &holder_);
    if (l != nullptr && record != nullptr &&
        LoadAlternatives(l, record->translation, record->paradigms, record->forms, record->thirdValues,
                         record->code) != 0)
      list = l;
  }
  CRecordList(const CRecordList&) = delete;
  CRecordList& operator=(const CRecordList&) = delete;
  int Store(WordRecord* record) const {
    return list != nullptr && record != nullptr
               ? WriteAlternatives(list, record->translation, record->paradigms, record->forms, record->thirdValues)
               : 0;
  }
  AlternativesList* list = nullptr;

 private:
  AlternativesHolder holder_;
};

// Variant starts of a list, in order; the number found.
inline int VariantStarts(const AlternativesList* list, int* starts) {
  int n = 0;
  for (int k = CountParts(list) > 0 ? 0 : -1; k >= 0 && n < kAltParts; k = NextAlternativeStart(list, k))
    starts[n++] = k;
  return n;
}

// A variant of one fixed item with an empty text, which merges pass over.
inline bool IsEmptyVariant(const AlternativesList* list, int start) {
  const AlternativePart& part = list->parts[start];
  return part.endFlag != 0 && part.paradigm == kAltFixedParadigm && part.text[0] == '\0';
}

// The list with no items, keeping the flags it was loaded with.
inline void ClearItems(AlternativesList* list) {
  for (int k = 0; k < kAltParts; ++k) list->parts[k] = AlternativePart{};
}

// Appends to out one variant: the items of a's variant from aStart, then
// those of b's from bStart (b may be null), with a's markers first and at
// most kAltMaxMarks of them (AddAlternativeMark refuses the rest). 0 and out
// unchanged when the items would pass kAltParts.
inline int AppendJoinedVariant(AlternativesList* out, const AlternativesList* a, int aStart, const AlternativesList* b,
                               int bStart) {
  const int aEnd = GetAlternativeEnd(a, aStart);
  const int bEnd = b != nullptr ? GetAlternativeEnd(b, bStart) : bStart - 1;
  const int count = CountParts(out);
  if (count + (aEnd - aStart + 1) + (bEnd - bStart + 1) > kAltParts) return 0;
  int at = count;
  for (int k = aStart; k <= aEnd; ++k) out->parts[at++] = a->parts[k];
  for (int k = bStart; k <= bEnd; ++k) out->parts[at++] = b->parts[k];
  for (int k = count; k < at; ++k) {
    out->parts[k].endFlag = k == at - 1 ? 1 : 0;
    out->parts[k].marks[0] = '\0';
  }
  for (const AlternativesList* from : {a, b}) {
    if (from == nullptr) continue;
    const char* marks = from->parts[from == a ? aEnd : bEnd].marks;
    for (const char* m = marks; *m != '\0' && *m != '\t'; ++m) AddAlternativeMark(out, at - 1, *m, 0);
  }
  return 1;
}

}  // namespace en_es
